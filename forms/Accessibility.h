#pragma once

// What assistive technology is told of a form's controls, the same in both windows: each
// control's role, its name as a sighted user reads it, and the key that reaches it.
#include "FormControl.h"

#include <string>
#include <string_view>

namespace brimsel::forms {

/// A control's role in the platforms' common terms; each window maps it to its own.
enum class Role {
    None, ///< not exposed: drawn only for its looks
    Window,
    Dialog,
    Alert, ///< a message box
    Label,
    Text,
    PushButton,
    CheckBox,
    Link,
    List,
    ComboBox,
    Panel,
};

Role roleOf(const Control& control);

/// The main form is a window of its own (a frame); the others are dialogs.
Role roleOf(const Form& form);

/// A caption as it is read: without the "&" that marks its access key ("&&" reads "&").
std::string readCaption(std::string_view caption);

/// The name of `form` (UTF-8): its caption, or its own accessible name when it shows none.
std::string accessibleNameOf(const Form& form);

/// The name of `control` (UTF-8): its own accessible name, else its label's caption, else its
/// caption, as read. Empty when it has none of them.
std::string accessibleNameOf(const Form& form, const Control& control);

/// An access key as a keyboard shortcut: "Alt+" and the key by its capital, as keyboards print
/// it ("Alt+Y" for "&Yes"). Also for captions outside the forms' tables (a message box's).
std::string accessKeyShortcut(char32_t key);

/// The key that reaches `control`, as its keyboard shortcut: "Alt+" and its access key when that
/// key reaches it (of two controls marking one key, only the first is reached), "Invio" for the
/// form's default button, "F4" for the button a field drops down; empty for none.
std::string shortcutOf(const Form& form, const Control& control);

/// True for the controls a user works with: buttons, the check box, fields that can be typed
/// in, lists and links.
bool isInteractive(const Control& control);

/// True when the keyboard alone reaches `control`: it is a tab stop or has a shortcut.
bool keyboardReaches(const Form& form, const Control& control);

/// The keys a field hands on.
enum class FieldKey { Enter, F4, AltDown };

/// The row that `key` presses while `field` has the focus: Enter the form's default button, F4
/// and Alt+Down the field's drop-down. Null when the field keeps the key.
const Control* fieldKeyTarget(const Form& form, const Control& field, FieldKey key);

} // namespace brimsel::forms
