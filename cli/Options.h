#pragma once

#include <string>
#include <vector>

namespace brimsel::cli {

/// How the replace question is answered.
enum class ReplaceAnswer { Ask, Yes, No };

enum class Action { Build, List, Help, Version };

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

/// The options, or a usage error in `error` (without the program name).
Options parseOptions(const std::vector<std::string>& args, std::string& error);

/// The most characters a title may have.
constexpr std::size_t MaxTitleCharacters = 60;

/// The number of characters of UTF-8 `text`.
std::size_t characterCount(std::string_view text);

} // namespace brimsel::cli
