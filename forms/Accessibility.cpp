/*
 * Derives what assistive technology is told of a form from its table of controls: role, name and
 * reaching key. The functions keep no state and build on one another: isInteractive asks roleOf,
 * and keyboardReaches asks shortcutOf, which in turn looks for an access key, the default button
 * and a drop-down, in that order.
 */
#include "Accessibility.h"

#include "AccessKeys.h"
#include "FormAccessKeys.h"

#include "platform/Utf8.h"
namespace brimsel::forms {

Role roleOf(const Control& control)
{
    // Comes before the kind, so a decorative control is hidden whatever it is, and isInteractive
    // turns false for it too.
    if (control.decorative)
        return Role::None;
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::StaticText: return Role::Label;
    case ControlKind::Edit: return Role::Text;
    case ControlKind::CheckBox: return Role::CheckBox;
    case ControlKind::SpeedButton:
    case ControlKind::PushButton: return Role::PushButton;
    case ControlKind::Panel: return Role::Panel;
    case ControlKind::Bevel: return Role::None;
    case ControlKind::HyperLabel: return Role::Link;
    case ControlKind::DriveSelector: return Role::ComboBox;
    case ControlKind::FolderList: return Role::List;
    }
    return Role::None;
}

Role roleOf(const Form& form)
{
    // The name alone decides: a main form under another name would be announced as a dialog.
    return form.name == "MainForm" ? Role::Window : Role::Dialog;
}

std::string readCaption(std::string_view caption)
{
    std::string read;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // "&" hides itself and shows what follows, so "&&" reads "&".
        if (caption[i] == '&' && ++i == caption.size())
            break;
        read += caption[i];
    }
    return read;
}

std::string accessibleNameOf(const Form& form)
{
    return std::string(form.caption.empty() ? form.accessibleName : form.caption);
}

std::string accessibleNameOf(const Form& form, const Control& control)
{
    // An accessible name is returned as written, without readCaption, so an "&" in it stays. A
    // control with a label takes the label's caption even when it has one of its own.
    if (!control.accessibleName.empty())
        return std::string(control.accessibleName);
    if (!control.labelledBy.empty())
        return readCaption(controlNamed(form, control.labelledBy).caption);
    return readCaption(control.caption);
}

namespace {

bool isDefaultButton(const Form& form, const Control& control)
{
    // Without the test for empty, a form with no default button would match a control that has no
    // name.
    return !form.defaultButton.empty() && form.defaultButton == control.name;
}

bool isDroppedDownBy(const Form& form, const Control& control)
{
    for (const Control& field : form.controls)
        if (!field.dropDown.empty() && field.dropDown == control.name)
            return true;
    return false;
}

} // namespace

std::string accessKeyShortcut(char32_t key)
{
    std::string shortcut = "Alt+";
    // Only a to z are raised: 'y' (0x79) becomes 'Y' (0x59), while an accented letter is appended
    // as it stands.
    platform::utf8::append(shortcut, key >= U'a' && key <= U'z' ? key - U'a' + U'A' : key);
    return shortcut;
}

std::string shortcutOf(const Form& form, const Control& control)
{
    if (const std::optional<char32_t> key = accessKeyOf(control.caption)) {
        // A disabled control still shows its key: reached or not is asked of the table as it
        // stands, every control able to take its key.
        if (accessKeyControl(form, *key, [](const Control&) { return true; }) == &control)
            return accessKeyShortcut(*key);
    }
    if (isDefaultButton(form, control))
        return "Invio";
    if (isDroppedDownBy(form, control))
        return "F4";
    return {};
}

bool isInteractive(const Control& control)
{
    switch (roleOf(control)) {
    // A read-only field still counts when it is a tab stop, since the user can then move into it.
    case Role::Text: return !control.readOnly || control.tabStop;
    case Role::PushButton:
    case Role::CheckBox:
    case Role::Link:
    case Role::List:
    case Role::ComboBox: return true;
    default: return false;
    }
}

bool keyboardReaches(const Form& form, const Control& control)
{
    return control.tabStop || !shortcutOf(form, control).empty();
}

const Control* fieldKeyTarget(const Form& form, const Control& field, FieldKey key)
{
    if (field.kind != ControlKind::Edit)
        return nullptr;
    if (key == FieldKey::Enter)
        return form.defaultButton.empty() ? nullptr : &controlNamed(form, form.defaultButton);
    return field.dropDown.empty() ? nullptr : &controlNamed(form, field.dropDown);
}

} // namespace brimsel::forms
