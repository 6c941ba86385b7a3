#pragma once

#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <vector>

namespace brimsel::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

struct ProcessOptions {
    std::string input;         ///< fed on standard input (a file, so not a terminal)
    std::string workingFolder; ///< empty: this process's own
    rlim_t fileSizeLimit = RLIM_INFINITY;
    /// Where standard output goes, such as /dev/full; empty: a file whose contents come back
    /// as the result's `out`.
    std::string outputFile;
    /// Standard output is a pipe that nobody reads any more, as in `brimsel-index … | true`.
    bool outputToClosedPipe = false;
    /// Runs the program as this user, in the group of the same number and no other; -1: as
    /// this process's own user. Only root may choose.
    uid_t user = static_cast<uid_t>(-1);
};

/// A user other than root that every Debian system has, for the cases that root's rights would
/// hide (folders that may not be listed or written).
constexpr uid_t SecondUser = 65534; // nobody

/// Why this process cannot run programs as SecondUser; empty when it can.
std::string secondUserUnavailable();

/// Runs `program` with `args` and waits for it, capturing both output streams.
ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options = {});

/// Runs `program` on a new terminal; once it has printed `prompt`, types `typed`. Returns what
/// the terminal showed (both streams, with the terminal's line endings) and the exit code.
ProcessResult runOnTerminal(const std::string& program, const std::vector<std::string>& args, const std::string& prompt,
                            const std::string& typed);

} // namespace brimsel::test
