#pragma once

#include <string>
#include <string_view>

namespace brimsel {

/// The text of the standard error report for an error's message: the message with one "."
/// added when it is not empty and its last character comes after "." in character code.
std::string standardErrorReportText(std::string_view message);

} // namespace brimsel
