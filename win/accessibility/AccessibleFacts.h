#pragma once

// What an accessible object says of a control or a window: the shared rules of forms/
// (forms/Accessibility.h) in MSAA's terms.
#include "forms/Accessibility.h"
#include "forms/FormControl.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace brimsel::win {

struct AccessibleFacts {
    std::wstring name;
    LONG role = 0; ///< ROLE_SYSTEM_...
    std::wstring shortcut;
    std::wstring description;
    bool isDefault = false; ///< the button Enter presses
    bool hidden = false;    ///< drawn only for its looks: tools pass over it
};

/// MSAA's role for a role of the shared rules.
LONG msaaRole(forms::Role role);

/// What a control of `form` is to assistive technology.
AccessibleFacts factsOf(const forms::Form& form, const forms::Control& control);

/// What the client area of a window of `form` is: the form's caption, as a window or a dialog.
AccessibleFacts factsOf(const forms::Form& form);

/// A push button outside the forms' tables (a message box's) with `caption` (UTF-8, "&" marking
/// its access key): named by its caption as read, its access key or, for the default button,
/// Enter as its shortcut.
AccessibleFacts factsOfButton(std::string_view caption, bool isDefault);

/// The default action of an object of `role`, as a tool offers it ("Premi" for a button); empty
/// for none. A check box's depends on whether it is `checked`.
std::wstring defaultActionOf(LONG role, bool checked);

} // namespace brimsel::win
