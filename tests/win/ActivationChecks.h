#pragma once

// What happens when the program is activated from outside, as a click on its taskbar button does:
// the system activates the application's window, the one the button stands for.
#include "DriverSupport.h"

#include <string>

namespace driver {

/// Activates the application's window that owns `main`, and checks that the activation passes
/// on to `active`, with the keyboard focus on `focus`; `what` names the two.
void checkActivationPassedOn(Report& report, HWND main, HWND active, HWND focus, const std::string& what);

/// Presses and releases `key` on the keyboard, for whichever window has the focus.
void typeKey(WORD key);

} // namespace driver
