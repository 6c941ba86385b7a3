/*
 * Works out which controls compete for an access key and picks the winner. The lists hold pointers
 * into the form's own controls, so they are valid only while that vector is left unchanged.
 */
#include "FormAccessKeys.h"

#include "AccessKeys.h"

namespace brimsel::forms {

std::vector<const Control*> accessKeyOrder(const Form& form)
{
    std::vector<const Control*> order;
    // Two passes over the same controls, windowless first, keep creation order within each group
    // without a sort.
    for (const bool windowed : {false, true})
        for (const Control& control : form.controls)
            if (answersAccessKey(control.kind) && isWindowed(control.kind) == windowed)
                order.push_back(&control);
    return order;
}

const Control* accessKeyControl(const Form& form, char32_t key, const TakesKeyNow& takesKeyNow)
{
    for (const Control* control : accessKeyOrder(form)) {
        const std::optional<char32_t> own = accessKeyOf(control->caption);
        // A given takesKeyNow replaces the enabled flag entirely; the two are not combined.
        if (own && sameAccessKey(*own, key) && (takesKeyNow ? takesKeyNow(*control) : control->enabled))
            return control;
    }
    return nullptr;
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
