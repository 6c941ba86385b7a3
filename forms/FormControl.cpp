/*
 * Sorts control kinds by how they behave, and answers geometry and lookup questions about a form's
 * controls. The kind tests build on one another, so changing which kinds count as windowed also
 * changes focus and the access key order.
 */
#include "FormControl.h"

#include <stdexcept>
#include <string>

namespace brimsel::forms {

bool isWindowed(ControlKind kind)
{
    // With no default label, compilers can warn when a new kind is missing here; the return after
    // the switch serves only values outside the enumeration.
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::SpeedButton:
    case ControlKind::Bevel:
    case ControlKind::HyperLabel: return false;
    case ControlKind::Edit:
    case ControlKind::CheckBox:
    case ControlKind::PushButton:
    case ControlKind::StaticText:
    case ControlKind::Panel:
    case ControlKind::DriveSelector:
    case ControlKind::FolderList: return true;
    }
    return false;
}

bool takesFocus(ControlKind kind)
{
    return isWindowed(kind) || kind == ControlKind::HyperLabel;
}

bool answersAccessKey(ControlKind kind)
{
    return kind == ControlKind::SpeedButton || kind == ControlKind::PushButton || kind == ControlKind::CheckBox;
}

bool takesTypedCharacters(ControlKind kind)
{
    // The lists take typed letters too: they move to the first line starting with one.
    return kind == ControlKind::Edit || kind == ControlKind::DriveSelector || kind == ControlKind::FolderList;
}

bool contains(const Rect& outer, const Rect& inner)
{
    // Shared edges count as inside, so a rectangle contains itself.
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right()
        && inner.bottom() <= outer.bottom();
}

bool overlap(const Rect& first, const Rect& second)
{
    // The strict comparisons let neighbours touch: one spanning 0 to 10 and one starting at 10 do
    // not overlap.
    return first.left < second.right() && second.left < first.right() && first.top < second.bottom()
        && second.top < first.bottom();
}

const Control& controlNamed(const Form& form, std::string_view name)
{
    // A linear search; the first match wins.
    for (const Control& control : form.controls)
        if (control.name == name)
            return control;
    throw std::out_of_range(std::string(form.name) + " has no control " + std::string(name));
}

Rect parentArea(const Form& form, const Control& control)
{
    if (control.parent.empty())
        return Rect{0, 0, form.clientWidth, form.clientHeight};
    // Only the panel's size matters, since children are placed from its own top left corner. A
    // parent name the form lacks throws from the lookup.
    const Rect panel = controlNamed(form, control.parent).bounds;
    return Rect{0, 0, panel.width, panel.height};
}

} // namespace brimsel::forms
