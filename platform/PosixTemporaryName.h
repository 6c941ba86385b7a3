#pragma once

// The name of a temporary file beside the file it is to replace. The name goes again unless the
// file was renamed into place: when its owner goes, and when SIGINT, SIGTERM, SIGHUP or SIGPIPE
// end the process first, as a user's Ctrl+C, a closed terminal or a shutdown do. A medium such
// as a FAT stick would otherwise keep the stray file, and show it, since FAT hides no name that
// starts with ".".
#include <functional>
#include <mutex>
#include <string>

namespace brimsel::platform {

class TemporaryName {
public:
    /// Names will be `prefix` and six letters or digits. Installs the signal handlers, except
    /// for a signal that the process ignores, which stays ignored.
    explicit TemporaryName(std::string prefix);
    /// Removes the file that still has the name, then brings back the handlers that were there.
    ~TemporaryName();
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;

    /// Gives a new file a name: `give` creates or links a file at the path it is handed and
    /// returns 0, or the system's error number. Another name is tried while one is taken. Returns
    /// 0, or the error number of the last try.
    int give(const std::function<int(const char* path)>& give);

    /// Renames the named file over `target`; from then on the name is no longer removed. Returns
    /// 0, or the system's error number.
    int renameOver(const std::string& target);

private:
    // One name at a time in the process: the handlers find it in a static buffer.
    std::unique_lock<std::mutex> only_;
    std::string prefix_;
};

} // namespace brimsel::platform
