#pragma once

#include <string>
#include <sys/resource.h>
#include <vector>

namespace brimsel::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

struct ProcessOptions {
    std::string input;          ///< fed on standard input (a file, so not a terminal)
    std::string workingFolder;  ///< empty: this process's own
    rlim_t fileSizeLimit = RLIM_INFINITY;
    /// Where standard output goes, such as /dev/full; empty: a file whose contents come back
    /// as the result's `out`.
    std::string outputFile;
};

/// Runs `program` with `args` and waits for it, capturing both output streams.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options = {});

/// Runs `program` on a new terminal; once it has printed `prompt`, types `typed`. Returns what
/// the terminal showed (both streams, with the terminal's line endings) and the exit code.
ProcessResult runOnTerminal(const std::string& program, const std::vector<std::string>& args,
                            const std::string& prompt, const std::string& typed);

} // namespace brimsel::test
