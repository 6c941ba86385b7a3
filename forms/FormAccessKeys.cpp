#include "FormAccessKeys.h"

#include "AccessKeys.h"

namespace brimsel::forms {

std::vector<const Control*> accessKeyOrder(const Form& form)
{
    std::vector<const Control*> order;
    for (const bool windowed : {false, true})
        for (const Control& control : form.controls)
            if (answersAccessKey(control.kind) && isWindowed(control.kind) == windowed)
                order.push_back(&control);
    return order;
}

const Control* accessKeyControl(const Form& form, char32_t key)
{
    const std::vector<const Control*> order = accessKeyOrder(form);
    std::vector<std::string_view> captions;
    captions.reserve(order.size());
    for (const Control* control : order)
        captions.push_back(control->caption);
    const std::optional<std::size_t> target = accessKeyTarget(captions, key);
    return target ? order[*target] : nullptr;
}

std::vector<const Control*> plainKeyControls(const Form& form)
{
    std::vector<const Control*> controls;
    for (const Control& control : form.controls) {
        // Static text and panels have windows of their own but never take the focus.
        const bool holdsFocus =
            isWindowed(control.kind) && control.kind != ControlKind::StaticText && control.kind != ControlKind::Panel;
        if (holdsFocus && !takesTypedCharacters(control.kind))
            controls.push_back(&control);
    }
    return controls;
}

} // namespace brimsel::forms
