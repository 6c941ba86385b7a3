#pragma once

// What happens when the program is activated from outside, as a click on its taskbar button does:
// the system activates the application's window, the one the button stands for.
#include "DriverSupport.h"

#include <initializer_list>
#include <string>

namespace driver {

/// Activates the application's window that owns `main`, and checks that the activation passes
/// on to `active`, with the keyboard focus on `focus`; `what` names the two.
void checkActivationPassedOn(Report& report, HWND main, HWND active, HWND focus, const std::string& what);

/// Presses and releases `key` on the keyboard, for whichever window has the focus.
void typeKey(WORD key);

/// Presses `keys` in turn and releases them in the opposite order: a chord such as Alt+Down.
void pressKeys(std::initializer_list<WORD> keys);

/// Types `text` character by character, as a keyboard of any layout would.
void typeText(const std::wstring& text);

/// The pointer moved to (`x`, `y`) on the screen with `buttons` (a press, a release or none) in
/// one input: the press lands where it is meant to, whatever moves the system still has queued.
void movePointer(int x, int y, DWORD buttons = 0);

/// The window of `window`'s thread that has the keyboard focus, as the system tells another
/// process; null for none.
HWND focusOf(HWND window);

} // namespace driver
