/*
 * Mounts file systems for tests and takes them down again when the owning object goes. The FUSE
 * mounts run an external daemon as a child process: the constructor polls until the mount appears
 * or the child ends, and the destructor unmounts first and reaps the child after. The tmpfs goes
 * straight through mount(2) and has no process to look after. The free functions at the end build
 * command lines for these daemons and for the FAT tools. Failures are kept as error text in the
 * object rather than thrown.
 */
#include "Mounts.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace brimsel::test {
namespace {

// Starts `command` with its output thrown away; its process id, or -1.
pid_t startQuietly(const std::vector<std::string>& command)
{
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& arg : command)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent; the caller sees the failure only as a child that ended with 127.
        _exit(127);
    }
    return child;
}

// Runs `command` to its end, its output thrown away; its exit status, or -1.
int runQuietly(const std::vector<std::string>& command)
{
    const pid_t child = startQuietly(command);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    // A command ended by a signal has no exit status and counts as -1, so callers comparing with 0
    // see a failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool isMountPoint(const std::string& path)
{
    struct stat self {};
    struct stat parent {};
    // The root of a mounted file system has another device number than the folder above it; a
    // plain folder shares its parent's.
    return stat(path.c_str(), &self) == 0 && stat((path + "/..").c_str(), &parent) == 0 && self.st_dev != parent.st_dev;
}

} // namespace

FuseMount::FuseMount(std::vector<std::string> command, std::string mountPoint) : mountPoint_(std::move(mountPoint))
{
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        error_ = "this machine offers no FUSE (/dev/fuse)";
        return;
    }
    daemon_ = startQuietly(command);
    // The daemon mounts, then serves in the foreground; waiting for the mount takes a moment.
    for (int tries = 0; tries < 500; ++tries) {
        if (isMountPoint(mountPoint_))
            return;
        int status = 0;
        if (waitpid(daemon_, &status, WNOHANG) == daemon_) {
            // The child is reaped here, so its id must be forgotten: the destructor would
            // otherwise wait for, or kill, a process that is no longer ours.
            daemon_ = -1;
            error_ = command.front() + " could not mount " + mountPoint_;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // 500 tries of 10 ms, about 5 seconds. daemon_ is kept, so the destructor still ends the late
    // daemon.
    error_ = command.front() + " did not mount " + mountPoint_ + " in time";
}

FuseMount::~FuseMount()
{
    if (daemon_ <= 0)
        return;
    if (isMountPoint(mountPoint_) && runQuietly({"fusermount3", "-u", "-z", mountPoint_}) != 0)
        runQuietly({"umount", "-l", mountPoint_});
    // A daemon that is still there once its file system is gone is told to end.
    for (int tries = 0; tries < 300; ++tries) {
        if (waitpid(daemon_, nullptr, WNOHANG) == daemon_)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // After about 3 seconds of polling. SIGKILL cannot be caught, so the blocking wait that
    // follows only collects the child.
    kill(daemon_, SIGKILL);
    waitpid(daemon_, nullptr, 0);
}

TmpfsMount::TmpfsMount(std::string mountPoint, const std::string& options) : mountPoint_(std::move(mountPoint))
{
    mounted_ = mount("brimsel-test", mountPoint_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (!mounted_)
        error_ = "cannot mount a tmpfs at " + mountPoint_ + ": " + std::strerror(errno);
}

TmpfsMount::~TmpfsMount()
{
    if (mounted())
        umount2(mountPoint_.c_str(), MNT_DETACH);
}

bool TmpfsMount::makeReadOnly()
{
    if (mount(nullptr, mountPoint_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0)
        return true;
    // mounted_ stays true, so the destructor still unmounts.
    error_ = "cannot make " + mountPoint_ + " read-only: " + std::strerror(errno);
    return false;
}

std::unique_ptr<FuseMount> mountFailing(const std::string& backing, const std::string& mountPoint, const Faults& faults)
{
    const char* daemon = std::getenv("BRIMSEL_FAILING_FS");
    std::vector<std::string> command{daemon ? daemon : BRIMSEL_FAILING_FS_DEFAULT};
    for (const std::string& name : faults.readErrors)
        command.insert(command.end(), {"--read-error", name});
    for (const std::string& name : faults.listErrors)
        command.insert(command.end(), {"--list-error", name});
    for (const std::string& name : faults.statErrors)
        command.insert(command.end(), {"--stat-error", name});
    // The options repeat once per name, so two read errors a and b give "--read-error a
    // --read-error b"; the two paths close the command.
    command.insert(command.end(), {backing, mountPoint});
    return std::make_unique<FuseMount>(std::move(command), mountPoint);
}

std::unique_ptr<FuseMount> mountFatImage(const std::string& image, const std::string& mountPoint, int megabytes)
{
    // mkfs.fat -C refuses an existing file. A missing one is no error here, so the result is
    // ignored.
    unlink(image.c_str());
    // mkfs.fat makes the image file itself when given its size in KiB.
    if (runQuietly({"mkfs.fat", "-C", image, std::to_string(megabytes * 1024)}) != 0)
        return std::make_unique<FuseMount>(mountPoint, "mkfs.fat could not make " + image);
    return std::make_unique<FuseMount>(std::vector<std::string>{"fusefat", "-o", "rw+", image, mountPoint}, mountPoint);
}

bool checkFatImage(const std::string& image)
{
    // -n only checks; a fsck.fat that cannot be run also gives false.
    return runQuietly({"fsck.fat", "-n", image}) == 0;
}

} // namespace brimsel::test
