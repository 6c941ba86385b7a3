/*
 * Starts programs as child processes and turns what they did into a ProcessResult. runProcess
 * sends the child's streams to files and reads them back only after the child has ended;
 * runOnTerminal gives it a new terminal, types an answer and collects the text while it runs. In
 * both, a child whose execv fails exits with 127, which the caller sees as an ordinary exit code.
 */
#include "RunProcess.h"

#include "TempDir.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brimsel::test {

namespace {

// The pointers borrow the strings of `program` and `args`, so both must outlive the result.
// Program p with arguments -x and d gives p, -x, d and the null by which execv finds the end.
std::vector<char*> argumentVector(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Reads from the terminal until it closes or `until` appears; gives up after ten quiet seconds
// so that a program that never prompts fails the test instead of hanging it.
void readTerminal(int master, std::string& shown, const std::string& until)
{
    char buffer[512];
    for (;;) {
        if (!until.empty() && shown.find(until) != std::string::npos)
            return;
        pollfd ready{master, POLLIN, 0};
        if (poll(&ready, 1, 10000) <= 0)
            return;
        const ssize_t read = ::read(master, buffer, sizeof buffer);
        if (read <= 0)
            return;
        shown.append(buffer, static_cast<std::size_t>(read));
    }
}

} // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options)
{
    // The child's streams go through files: nothing can block however much it prints.
    const TempDir streams;
    const std::string in = streams.write("in", options.input);
    const std::string out = options.outputFile.empty() ? streams / "out" : options.outputFile;
    const std::string err = streams / "err";

    std::vector<char*> argv = argumentVector(program, args);
    int closedPipe[2] = {-1, -1};
    // With the read end closed before the fork, neither process holds one, so the child's writes
    // meet a broken pipe.
    if (options.outputToClosedPipe && pipe(closedPipe) == 0)
        close(closedPipe[0]);
    const pid_t child = fork();
    if (child == 0) {
        dup2(open(in.c_str(), O_RDONLY), STDIN_FILENO);
        if (options.outputToClosedPipe)
            dup2(closedPipe[1], STDOUT_FILENO);
        else
            dup2(open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDOUT_FILENO);
        dup2(open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
        // The redirections are already open here, so a relative outputFile is resolved against the
        // caller's folder, but a relative `program` against workingFolder.
        if (!options.workingFolder.empty() && chdir(options.workingFolder.c_str()) != 0)
            _exit(126);
        if (options.fileSizeLimit != RLIM_INFINITY)
            limitFileSize(options.fileSizeLimit);
        // Groups go first: after setuid the process no longer has the right to change them.
        if (options.user != static_cast<uid_t>(-1)
            && (setgroups(0, nullptr) != 0 || setgid(options.user) != 0 || setuid(options.user) != 0))
            _exit(125);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (closedPipe[1] >= 0)
        close(closedPipe[1]);
    int status = 0;
    waitpid(child, &status, 0);
    const bool captured = options.outputFile.empty() && !options.outputToClosedPipe;
    // An exit with 3 gives 3; death by a signal gives -1.
    return ProcessResult{WIFEXITED(status) ? WEXITSTATUS(status) : -1, captured ? readFile(out) : std::string(),
                         readFile(err)};
}

std::string secondUserUnavailable()
{
    if (geteuid() != 0)
        return "only root can run the program as a second user";
    return {};
}

ProcessResult runOnTerminal(const std::string& program, const std::vector<std::string>& args, const std::string& prompt,
                            const std::string& typed)
{
    std::vector<char*> argv = argumentVector(program, args);
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child == 0) {
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    ProcessResult result;
    readTerminal(master, result.out, prompt);
    if (::write(master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
        result.out += "<could not type>";
    // Reading comes before waitpid, since a child blocked on a full terminal would never exit. The
    // empty `until` means reading on until the terminal closes or stays quiet.
    readTerminal(master, result.out, {});
    close(master);
    int status = 0;
    waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace brimsel::test
