#pragma once

#include <string>
#include <vector>

namespace brimsel::app {

/// What the window program does with its command line.
enum class ProgramAction { Run, Help, Version, UsageError };

/// The window program's command line, read before any window system is reached, so that
/// --help, --version and a usage error need no display.
struct ProgramOptions {
    ProgramAction action = ProgramAction::Run;
    /// The arguments that are no option, in order: the first names the folder the window
    /// starts with, the rest are ignored.
    std::vector<std::string> folders;
    /// Qt's own options with their values, as given, for the QApplication and nothing else, so
    /// that a folder after "--" is never taken for one of them.
    std::vector<std::string> toolkitArguments;
    /// The usage error, without the program's name.
    std::string error;
};

/// Reads `arguments` (the program's name left out) the way small command-line programs do:
/// options anywhere before "--", the first of --help or --version ends the reading, and an
/// option that is neither the program's nor Qt's is a usage error.
ProgramOptions parseProgramOptions(const std::vector<std::string>& arguments);

} // namespace brimsel::app
