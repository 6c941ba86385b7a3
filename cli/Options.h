#pragma once

#include <string>
#include <vector>

namespace brimsel::cli {

/// How the replace question is answered.
enum class ReplaceAnswer { Ask, Yes, No };

enum class Action { Build, Check, List, Help, Version };

struct Options {
    Action action = Action::Build;
    bool hasTitle = false;
    std::string title;
    ReplaceAnswer replace = ReplaceAnswer::Ask;
    bool dryRun = false;
    bool verbose = false;
    std::vector<std::string> directories;
    std::string listFile;
};

/// The options, or a usage error in `error` (without the program name). The title's length
/// is checked by the caller, which knows the code page it is counted in.
Options parseOptions(const std::vector<std::string>& args, std::string& error);

} // namespace brimsel::cli
