// A signal handler may make only async-signal-safe calls, and may read only what was whole
// before it could run. So the name waits in a static buffer that changes only while the signals
// are blocked, and the handler does no more than unlink, sigaction and raise.
#include "PosixTemporaryName.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <unistd.h>
#ifdef __linux__
#include <sys/random.h>
#endif

namespace brimsel::platform {
namespace {

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
constexpr int SignalCount = sizeof Signals / sizeof Signals[0];

// What the handler reads. The kernel takes no longer path, so every name that a file can have
// fits.
char namedPath[PATH_MAX];
volatile sig_atomic_t named = 0;
struct sigaction previousActions[SignalCount];
bool handled[SignalCount];

std::mutex oneName;

void removeAndResignal(int signal)
{
    const int savedErrno = errno;
    if (named) {
        unlink(namedPath);
        named = 0;
    }
    // The signal is blocked while its handler runs; raised again, it comes with the action it
    // had before as soon as the handler returns, and so ends the process the way it would have.
    for (int i = 0; i < SignalCount; ++i)
        if (Signals[i] == signal)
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
        for (const int signal : Signals)
            sigaddset(&set, signal);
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

TemporaryName::TemporaryName(std::string prefix) : only_(oneName), prefix_(std::move(prefix))
{
    struct sigaction action {};
    action.sa_handler = removeAndResignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : Signals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART;
    const BlockedSignals blocked;
    for (int i = 0; i < SignalCount; ++i) {
        handled[i] = sigaction(Signals[i], nullptr, &previousActions[i]) == 0;
        // An ignored signal ends nothing, and so needs nothing removed: it stays ignored.
        if (handled[i] && !(previousActions[i].sa_flags & SA_SIGINFO) && previousActions[i].sa_handler == SIG_IGN)
            handled[i] = false;
        if (handled[i])
            handled[i] = sigaction(Signals[i], &action, nullptr) == 0;
    }
}

TemporaryName::~TemporaryName()
{
    const BlockedSignals blocked;
    if (named) {
        unlink(namedPath);
        forgetName();
    }
    for (int i = 0; i < SignalCount; ++i)
        if (handled[i])
            sigaction(Signals[i], &previousActions[i], nullptr);
}

int TemporaryName::give(const std::function<int(const char* path)>& give)
{
    int error = EEXIST;
    for (int tries = 0; tries < 100 && error == EEXIST; ++tries) {
        const std::string path = prefix_ + randomLetters();
        if (path.size() >= sizeof namedPath)
            return ENAMETOOLONG;
        const BlockedSignals blocked;
        error = give(path.c_str());
        if (error == 0) {
            std::memcpy(namedPath, path.c_str(), path.size() + 1);
            std::atomic_signal_fence(std::memory_order_seq_cst);
            named = 1;
        }
    }
    return error;
}

int TemporaryName::renameOver(const std::string& target)
{
    const BlockedSignals blocked;
    if (!named)
        return ENOENT;
    if (rename(namedPath, target.c_str()) != 0)
        return errno;
    forgetName();
    return 0;
}

} // namespace brimsel::platform
