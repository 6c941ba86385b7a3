#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brimsel::platform {
class AnsiCodec;
class FileSystem;
} // namespace brimsel::platform

namespace brimsel::cli {

/// The exit status of brimsel-index.
enum class ExitCode {
    Written = 0,    ///< every index was written (or the listing was printed)
    Failed = 1,     ///< some directory ended on a message or an error
    UsageError = 2, ///< the command line was wrong
    Kept = 3,       ///< nothing failed, but an existing index was kept
};

struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    /// Whether `in` is a terminal, where the replace question can be asked.
    bool interactive = false;
};

/// Runs brimsel-index with `args` (without the program name).
ExitCode runIndexCli(const std::vector<std::string>& args, platform::FileSystem& fs, const platform::AnsiCodec& codec,
                     Console console);

} // namespace brimsel::cli
