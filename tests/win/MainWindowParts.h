#pragma once

// The main window's controls as the checks reach them from outside: the fields and the check
// box are windows of their own; the label and the speed buttons are painted on the main window,
// so they are found by their place in the table, clicked through the window's mouse messages
// and seen on the screen.
#include "DriverSupport.h"

#include <windows.h>

#include <string_view>

namespace driver {

/// True for the main form's rows that the window paints instead of making a window for.
bool paintedOnMainWindow(const brimsel::forms::Control& row);

/// The window of the main form's control `name`; null for a painted one.
HWND mainControl(HWND main, std::string_view name);

/// Where the main form's control `name` lies on the screen, at the window's dpi.
RECT placeOnScreen(HWND main, std::string_view name);

/// Clicks the main window's speed button `name` as the mouse does, a left press and release in
/// its middle, without waiting for what the click does.
void clickSpeedButton(HWND main, std::string_view name);

/// The pixels in which the screen shows the painted control `name` otherwise than the window's
/// painting code draws it at rest (raised, not held down); -1 when the screen cannot be read.
int differencesAtRest(HWND main, std::string_view name);

/// Checks that the painted controls have no window of their own, and that the screen shows
/// each of them as the window's painting code draws that row of the table, at its place and
/// with its caption, font and picture.
void checkPaintedControls(Report& report, HWND main);

} // namespace driver
