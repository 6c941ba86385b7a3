#pragma once

// Where an error that escaped the program's code goes once a barrier has caught it: the window
// procedures, the subclass procedures and the accessible objects' methods never let an exception
// cross the system's frames, and hand it to the reporter the application installs when it
// starts (the standard error report). The window base knows no dialog of its own.
#include <windows.h>

#include <functional>
#include <string_view>

namespace brimsel::win {

/// Reports `message` (UTF-8), what an escaped exception said, for the window `owner` (may be
/// null).
using ErrorReporter = std::function<void(HWND owner, std::string_view message)>;

/// Installs `reporter` for every barrier from now on and returns the one it replaces. Until one
/// is installed, the system's message box shows the message.
ErrorReporter installErrorReporter(ErrorReporter reporter);

/// Hands the exception being handled to the reporter: to be called inside a catch block only.
/// Whatever the reporter itself throws is dropped, since there is no one left to tell.
void reportCurrentException(HWND owner) noexcept;

/// Runs `call` and returns what it returns; when it throws, the exception is reported for
/// `owner` and `fallback` answers instead. The barrier of every frame the system calls in.
template <typename Call, typename Fallback>
auto guarded(HWND owner, Call&& call, Fallback&& fallback) noexcept -> decltype(call())
{
    try {
        return call();
    } catch (...) {
        reportCurrentException(owner);
    }
    return fallback();
}

} // namespace brimsel::win
