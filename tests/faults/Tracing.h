#pragma once

// A program run under strace: first to see which system calls it makes, then with a signal or
// an error injected into one of them. strace needs ptrace, which a test machine may not allow;
// a case then skips with the reason.
#include <string>
#include <vector>

namespace brimsel::test {

/// How a process ended: by an exit status, or by a signal.
struct Ending {
    bool signalled = false;
    int number = -1; ///< the exit status, or the signal's number
};

/// Runs `command` with standard input empty and both output streams thrown away.
Ending runProgram(const std::vector<std::string>& command);

/// Why strace cannot trace a program on this machine; empty when it can.
std::string straceUnavailable();

/// One line of strace's log for each call in `calls` (strace's "-e trace=" set) that `command`
/// and its children make, in order, without the process ids.
std::vector<std::string> traceCalls(const std::vector<std::string>& command, const std::string& calls);

/// Runs `command` under strace with "-e inject=`injection`", standard input empty and both
/// output streams thrown away, and the signals in `ignored` ignored, as nohup does. strace ends
/// the way the program did, by the same signal.
Ending runInjected(const std::vector<std::string>& command, const std::string& injection,
                   const std::vector<int>& ignored = {});

} // namespace brimsel::test
