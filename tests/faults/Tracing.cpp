#include "Tracing.h"

#include "TempDir.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brimsel::test {
namespace {

// Runs `command` with standard input empty and standard output thrown away, standard error
// into `errors` (or thrown away too), and the signals in `ignored` ignored; waits for it.
pid_t start(const std::vector<std::string>& command, const std::string& errors, const std::vector<int>& ignored)
{
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        // An ignored signal stays ignored across exec, through strace into the program.
        for (const int signal : ignored)
            std::signal(signal, SIG_IGN);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

Ending waitFor(pid_t child)
{
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return Ending{};
    if (WIFSIGNALED(status))
        return Ending{true, WTERMSIG(status)};
    return Ending{false, WEXITSTATUS(status)};
}

Ending runWaiting(const std::vector<std::string>& command, const std::string& errors = "/dev/null",
                  const std::vector<int>& ignored = {})
{
    return waitFor(start(command, errors, ignored));
}

// The processes that `parent` started.
std::vector<std::string> childrenOf(int parent)
{
    std::vector<std::string> children;
    const std::string tasks = "/proc/" + std::to_string(parent) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::istringstream list(readFile(task.path() / "children"));
        for (std::string child; list >> child;)
            children.push_back(child);
    }
    return children;
}

// True when process `pid` holds open a regular file inside `folder`, named or unnamed.
bool holdsFileIn(const std::string& pid, const std::string& folder)
{
    std::error_code error;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + pid + "/fd", error)) {
        const std::string target = std::filesystem::read_symlink(fd.path(), error).string();
        struct stat info {};
        if (!error && target.compare(0, folder.size() + 1, folder + "/") == 0 && stat(fd.path().c_str(), &info) == 0
            && S_ISREG(info.st_mode))
            return true;
    }
    return false;
}

// True when process `pid` holds open a folder for which `wanted` holds, given its path.
bool holdsFolder(const std::string& pid, const std::function<bool(const std::string& path)>& wanted)
{
    std::error_code error;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + pid + "/fd", error)) {
        const std::string target = std::filesystem::read_symlink(fd.path(), error).string();
        struct stat info {};
        if (!error && wanted(target) && stat(fd.path().c_str(), &info) == 0 && S_ISDIR(info.st_mode))
            return true;
    }
    return false;
}

// Polls `holds` for each process that strace started, for at most ten seconds.
bool waitForTraced(int strace, const std::function<bool(const std::string& pid)>& holds)
{
    for (int tries = 0; tries < 10000; ++tries) {
        for (const std::string& traced : childrenOf(strace))
            if (holds(traced))
                return true;
        usleep(1000);
    }
    return false;
}

std::vector<std::string> straceCommand(std::vector<std::string> options, const std::vector<std::string>& command)
{
    options.insert(options.begin(), {"strace", "-f"});
    options.insert(options.end(), command.begin(), command.end());
    return options;
}

} // namespace

Ending runProgram(const std::vector<std::string>& command)
{
    return runWaiting(command);
}

std::string straceUnavailable()
{
#ifdef BRIMSEL_SANITIZED_PROGRAM
    // LeakSanitizer refuses to run under ptrace, and AddressSanitizer makes calls of its own
    // that the steps of the replace would be mistaken for.
    return "the program is built with sanitizers, which do not run under strace";
#endif
    const TempDir scratch;
    const std::string errors = scratch / "errors";
    const Ending ending = runWaiting({"strace", "-f", "-o", "/dev/null", "true"}, errors);
    if (!ending.signalled && ending.number == 0)
        return {};
    if (!ending.signalled && ending.number == 127)
        return "strace is not installed";
    return "strace cannot trace here: " + readFile(errors);
}

std::vector<std::string> traceCalls(const std::vector<std::string>& command, const std::string& calls)
{
    const TempDir scratch;
    const std::string log = scratch / "log";
    runWaiting(straceCommand({"-o", log, "-e", "trace=" + calls}, command));
    std::vector<std::string> lines;
    std::istringstream text(readFile(log));
    for (std::string line; std::getline(text, line);) {
        // strace pads the process id to five columns, so a short one is followed by several
        // blanks.
        const auto call = line.find_first_not_of(' ', line.find(' '));
        // Not the lines that tell of a signal or of the end of a process.
        if (call != std::string::npos && line.compare(call, 3, "+++") != 0 && line.compare(call, 3, "---") != 0)
            lines.push_back(line.substr(call));
    }
    return lines;
}

Ending runInjected(const std::vector<std::string>& command, const std::string& injection,
                   const std::vector<int>& ignored, std::string* errors)
{
    const TempDir scratch;
    const std::string log = errors ? scratch / "errors" : "/dev/null";
    const Ending ending =
        runWaiting(straceCommand({"-o", "/dev/null", "-e", "inject=" + injection}, command), log, ignored);
    if (errors)
        *errors = readFile(log);
    return ending;
}

InjectedRun::InjectedRun(const std::vector<std::string>& command, const std::string& injection,
                         const std::string& errors)
    : strace_(start(straceCommand({"-o", "/dev/null", "-e", "inject=" + injection}, command), errors, {}))
{
}

InjectedRun::~InjectedRun()
{
    if (strace_ > 0) {
        kill(strace_, SIGKILL);
        waitFor(strace_);
    }
}

bool InjectedRun::waitForFileOpenIn(const std::string& folder) const
{
    return waitForTraced(strace_, [&](const std::string& pid) { return holdsFileIn(pid, folder); });
}

bool InjectedRun::waitForFolderOpen(const std::string& folder) const
{
    return waitForTraced(strace_, [&](const std::string& pid) {
        return holdsFolder(pid, [&](const std::string& path) { return path == folder; });
    });
}

bool InjectedRun::waitForFolderOpenIn(const std::string& folder) const
{
    return waitForTraced(strace_, [&](const std::string& pid) {
        return holdsFolder(pid, [&](const std::string& path) { return path.rfind(folder + "/", 0) == 0; });
    });
}

Ending InjectedRun::wait()
{
    const Ending ending = waitFor(strace_);
    strace_ = -1;
    return ending;
}

} // namespace brimsel::test
