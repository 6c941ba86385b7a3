// A signal handler may make only async-signal-safe calls, and may read only what was whole
// before it could run. So the name waits in a static buffer that changes only while the signals
// are blocked, and the handler does no more than unlinkat, sigaction and raise.
#include "PosixTemporaryName.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/random.h>
#endif

namespace brimsel::platform {
namespace {

// Room for every catchable signal whose default action ends the process, real-time ones too.
constexpr int MostSignals = 64;

// What the handler reads. No name in a folder is longer than NAME_MAX.
int signals[MostSignals];
int signalCount = 0;
int namedFolder = -1;
char namedName[NAME_MAX + 1];
volatile sig_atomic_t named = 0;
struct sigaction previousActions[MostSignals];
bool handled[MostSignals];

std::mutex oneName;

// Every signal that a handler may catch and whose default action ends the process: those of a
// user (Ctrl+C, Ctrl+\), a terminal, a shutdown, timers and limits, other programs, and the
// program's own faults. Their numbers differ between systems; the real-time ones are known only
// at run time.
void listSignals()
{
    if (signalCount != 0)
        return;
    const int fixed[] = {
        SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
        SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
        SIGSTKFLT,
#endif
#ifdef SIGIO
        SIGIO,
#endif
#ifdef SIGPWR
        SIGPWR,
#endif
    };
    for (const int signal : fixed)
        signals[signalCount++] = signal;
#ifdef SIGRTMIN
    for (int signal = SIGRTMIN; signal <= SIGRTMAX && signalCount < MostSignals; ++signal)
        signals[signalCount++] = signal;
#endif
}

void removeAndResignal(int signal)
{
    const int savedErrno = errno;
    if (named) {
        unlinkat(namedFolder, namedName, 0);
        named = 0;
    }
    // The signal is blocked while its handler runs; raised again, it comes with the action it
    // had before as soon as the handler returns, and so ends the process the way it would have.
    for (int i = 0; i < signalCount; ++i)
        if (signals[i] == signal)
            sigaction(signal, &previousActions[i], nullptr);
    raise(signal);
    errno = savedErrno;
}

// The signals are held back in this thread while it lives, so that a file never exists without
// the handler knowing its name, and the handler never finds the name half changed.
class BlockedSignals {
public:
    BlockedSignals()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int i = 0; i < signalCount; ++i)
            sigaddset(&set, signals[i]);
        pthread_sigmask(SIG_BLOCK, &set, &previous_);
    }
    ~BlockedSignals() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;

private:
    sigset_t previous_;
};

void forgetName()
{
    named = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
}

std::string randomLetters()
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6] = {};
    bool random = false;
#ifdef __linux__
    random = getrandom(bytes, sizeof bytes, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof bytes);
#endif
    if (!random) {
        // No random bytes to be had (yet): the time and the process differ from one try to the
        // next, and a name that is taken all the same is only tried again.
        static unsigned tries = 0;
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        unsigned long long mix = static_cast<unsigned long long>(now.tv_nsec)
            ^ (static_cast<unsigned long long>(now.tv_sec) << 30) ^ (static_cast<unsigned long long>(getpid()) << 12)
            ^ ++tries;
        for (unsigned char& byte : bytes) {
            mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
            byte = static_cast<unsigned char>(mix >> 56);
        }
    }
    std::string text;
    for (const unsigned char byte : bytes)
        text += Letters[byte % (sizeof Letters - 1)];
    return text;
}

} // namespace

TemporaryName::TemporaryName(int folder, std::string prefix)
    : only_(oneName), folder_(folder), prefix_(std::move(prefix))
{
    listSignals();
    struct sigaction action {};
    action.sa_handler = removeAndResignal;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < signalCount; ++i)
        sigaddset(&action.sa_mask, signals[i]);
    action.sa_flags = SA_RESTART;
    const BlockedSignals blocked;
    for (int i = 0; i < signalCount; ++i) {
        handled[i] = sigaction(signals[i], nullptr, &previousActions[i]) == 0;
        // An ignored signal ends nothing, and so needs nothing removed: it stays ignored.
        if (handled[i] && !(previousActions[i].sa_flags & SA_SIGINFO) && previousActions[i].sa_handler == SIG_IGN)
            handled[i] = false;
        if (handled[i])
            handled[i] = sigaction(signals[i], &action, nullptr) == 0;
    }
}

TemporaryName::~TemporaryName()
{
    const BlockedSignals blocked;
    if (named) {
        unlinkat(namedFolder, namedName, 0);
        forgetName();
    }
    for (int i = 0; i < signalCount; ++i)
        if (handled[i])
            sigaction(signals[i], &previousActions[i], nullptr);
}

int TemporaryName::tryNames(const std::function<int(const std::string& name)>& attempt)
{
    int error = EEXIST;
    for (int tries = 0; tries < 100 && error == EEXIST; ++tries) {
        const std::string name = prefix_ + randomLetters();
        if (name.size() >= sizeof namedName)
            return ENAMETOOLONG;
        const BlockedSignals blocked;
        error = attempt(name);
    }
    return error;
}

int TemporaryName::give(const std::function<int(int folder, const char* name)>& give)
{
    return tryNames([&](const std::string& name) {
        const int error = give(folder_, name.c_str());
        if (error == 0)
            remember(name);
        return error;
    });
}

int TemporaryName::linkOver(const std::function<int(int folder, const char* name)>& link, const std::string& target)
{
    return tryNames([&](const std::string& name) {
        if (const int error = link(folder_, name.c_str()))
            return error;
        if (renameat(folder_, name.c_str(), folder_, target.c_str()) == 0)
            return 0;
        const int error = errno;
        remember(name);
        return error;
    });
}

void TemporaryName::remember(const std::string& name)
{
    std::memcpy(namedName, name.c_str(), name.size() + 1);
    namedFolder = folder_;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    named = 1;
}

int TemporaryName::renameOver(const std::string& target)
{
    const BlockedSignals blocked;
    if (!named)
        return ENOENT;
    if (renameat(folder_, namedName, folder_, target.c_str()) != 0)
        return errno;
    forgetName();
    return 0;
}

namespace {

// The file system has no rename that refuses to replace: FAT through FUSE, or an old kernel.
bool noExclusiveRename(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

// The file system keeps no hard links: FAT says EPERM, FUSE without them ENOSYS.
bool noHardLinks(int error)
{
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

} // namespace

int TemporaryName::renameBeside(const std::string& target)
{
    const BlockedSignals blocked;
    if (!named)
        return ENOENT;
    if (renameat2(folder_, namedName, folder_, target.c_str(), RENAME_NOREPLACE) == 0) {
        forgetName();
        return 0;
    }
    if (!noExclusiveRename(errno))
        return errno;
    // A hard link never replaces either; the temporary name goes once the target has its own.
    if (linkat(folder_, namedName, folder_, target.c_str(), 0) == 0) {
        if (unlinkat(folder_, namedName, 0) == 0)
            forgetName();
        return 0;
    }
    if (!noHardLinks(errno))
        return errno;
    // Neither: look just before the rename. Only the moment between the two is left open to
    // another program, where FAT offers nothing better.
    struct stat info {};
    if (fstatat(folder_, target.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    if (errno != ENOENT)
        return errno;
    if (renameat(folder_, namedName, folder_, target.c_str()) != 0)
        return errno;
    forgetName();
    return 0;
}

} // namespace brimsel::platform
