#pragma once

// The standard error report of the window program: the error's message, with the full stop
// the index rules add, in the program's message dialog with the stop icon and the application's
// title.
#include <windows.h>

#include <string>
#include <string_view>

namespace brimsel::win {

/// The application's title (forms::ApplicationTitle): the text of its taskbar button and the
/// caption of its error reports.
std::wstring applicationTitle();

/// Shows `message` (UTF-8) as the standard error report, modal to `owner` (may be null).
void showStandardErrorReport(HWND owner, std::string_view message);

} // namespace brimsel::win
