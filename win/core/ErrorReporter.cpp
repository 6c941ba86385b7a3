/*
 * Keeps the process's one error reporter and hands it the text of the exception being handled.
 */
#include "ErrorReporter.h"

#include "platform/Win32Text.h"

#include <exception>
#include <string>
#include <utility>

namespace brimsel::win {
namespace {

ErrorReporter& installed()
{
    // Built on first use, so it exists even for a call made during static initialisation.
    static ErrorReporter reporter;
    return reporter;
}

void report(HWND owner, std::string_view message)
{
    // An empty std::function tests false; calling it would throw.
    if (const ErrorReporter& reporter = installed()) {
        reporter(owner, message);
        return;
    }
    MessageBoxW(owner, platform::wideName(message).c_str(), nullptr, MB_OK | MB_ICONSTOP);
}

} // namespace

ErrorReporter installErrorReporter(ErrorReporter reporter)
{
    return std::exchange(installed(), std::move(reporter));
}

void reportCurrentException(HWND owner) noexcept
{
    try {
        try {
            // Rethrowing recovers the exception's type. The outer try catches what the handlers
            // throw, which noexcept would turn into termination.
            std::rethrow_exception(std::current_exception());
        } catch (const std::exception& error) {
            report(owner, error.what());
        } catch (...) {
            report(owner, "Unknown error");
        }
    } catch (...) {
        // The report failed too: the system's frame above must still get its answer.
    }
}

} // namespace brimsel::win
