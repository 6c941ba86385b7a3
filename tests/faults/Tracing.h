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
/// the way the program did, by the same signal. With `errors`, standard error comes back there.
Ending runInjected(const std::vector<std::string>& command, const std::string& injection,
                   const std::vector<int>& ignored = {}, std::string* errors = nullptr);

/// `command` running under strace with "-e inject=`injection`", its standard error going to the
/// file `errors`, while the test does something meanwhile. Killed if it still runs when the
/// object goes.
class InjectedRun {
public:
    InjectedRun(const std::vector<std::string>& command, const std::string& injection, const std::string& errors);
    ~InjectedRun();
    InjectedRun(const InjectedRun&) = delete;
    InjectedRun& operator=(const InjectedRun&) = delete;

    /// Waits until the traced program holds a file open inside `folder` (not the folder itself),
    /// or for at most ten seconds; true when it does.
    bool waitForFileOpenIn(const std::string& folder) const;
    /// Waits until the traced program holds the folder `folder` itself open, or for at most ten
    /// seconds; true when it does.
    bool waitForFolderOpen(const std::string& folder) const;
    /// Waits until the traced program holds a folder inside `folder` open, or for at most ten
    /// seconds; true when it does.
    bool waitForFolderOpenIn(const std::string& folder) const;
    /// Waits for the end.
    Ending wait();

private:
    int strace_ = -1;
};

} // namespace brimsel::test
