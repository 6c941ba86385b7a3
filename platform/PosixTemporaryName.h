#pragma once

// The name of a temporary file beside the file it is to replace. The name goes again unless the
// file was put in place: when its owner goes, and when any signal whose default action ends the
// process ends it first, as a user's Ctrl+C or Ctrl+\, a closed terminal, a shutdown, a timer or
// a file size limit do. A medium such as a FAT stick would otherwise keep the stray file, and
// show it, since FAT hides no name that starts with ".".
#include <functional>
#include <mutex>
#include <string>

namespace brimsel::platform {

class TemporaryName {
public:
    /// Names will be made in the open folder `folder`, which must stay open while this object
    /// lives: `prefix` and six letters or digits. Installs the signal handlers, except for a
    /// signal that the process ignores, which stays ignored.
    TemporaryName(int folder, std::string prefix);
    /// Removes the file that still has the name, then brings back the handlers that were there.
    ~TemporaryName();
    TemporaryName(const TemporaryName&) = delete;
    TemporaryName& operator=(const TemporaryName&) = delete;

    /// Gives a new file a name: `give` creates or links a file of the name it is handed in the
    /// folder and returns 0, or the system's error number. Another name is tried while one is
    /// taken. Returns 0, or the error number of the last try.
    int give(const std::function<int(int folder, const char* name)>& give);

    /// Renames the named file to `target` in the same folder, over any entry of that name; from
    /// then on the name is no longer removed. Returns 0, or the system's error number.
    int renameOver(const std::string& target);

    /// Links a file under a temporary name with `link` (as give() does) and renames it over
    /// `target` at once, with the signals held back in between, so that no signal that can be
    /// caught finds the temporary name. Where the rename fails, the name stays to be removed.
    /// Returns 0, or the system's error number of the link or the rename.
    int linkOver(const std::function<int(int folder, const char* name)>& link, const std::string& target);

    /// Renames the named file to `target` only where no entry has that name: EEXIST when one
    /// has, and the named file stays to be removed. Returns 0, or the system's error number.
    int renameBeside(const std::string& target);

private:
    /// Makes up names until `attempt`, run with the signals held back, finds one free (returns
    /// anything but EEXIST); returns what it returned last.
    int tryNames(const std::function<int(const std::string& name)>& attempt);
    /// Makes `name` the one the handlers and the destructor remove; signals must be held back.
    void remember(const std::string& name);

    // One name at a time in the process: the handlers find it in static memory.
    std::unique_lock<std::mutex> only_;
    int folder_;
    std::string prefix_;
};

} // namespace brimsel::platform
