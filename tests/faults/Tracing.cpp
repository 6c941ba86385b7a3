#include "Tracing.h"

#include "TempDir.h"

#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace brimsel::test {
namespace {

// Runs `command` with standard input empty and standard output thrown away, standard error
// into `errors` (or thrown away too), and the signals in `ignored` ignored; waits for it.
Ending runWaiting(const std::vector<std::string>& command, const std::string& errors = "/dev/null",
                  const std::vector<int>& ignored = {})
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
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return Ending{};
    if (WIFSIGNALED(status))
        return Ending{true, WTERMSIG(status)};
    return Ending{false, WEXITSTATUS(status)};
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
                   const std::vector<int>& ignored)
{
    return runWaiting(straceCommand({"-o", "/dev/null", "-e", "inject=" + injection}, command), "/dev/null", ignored);
}

} // namespace brimsel::test
