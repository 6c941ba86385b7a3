#pragma once

// File systems that tests mount for the duration of a case: one that fails chosen reads and
// listings, a FAT image like the player's media, and a tmpfs that can be made read-only or
// short of inodes. The first two go through FUSE, the last needs root; a test machine may offer
// neither, and a case then skips with the reason.
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace brimsel::test {

/// A FUSE file system mounted while the object lives, unmounted (and its daemon reaped) when
/// it goes.
class FuseMount {
public:
    /// Starts `command` (the daemon and its arguments, the mount point last) and waits until
    /// `mountPoint` is a mount of its own. On failure `error()` says why.
    FuseMount(std::vector<std::string> command, std::string mountPoint);
    /// Nothing mounted, for the reason `error`.
    FuseMount(std::string mountPoint, std::string error) : mountPoint_(std::move(mountPoint)), error_(std::move(error))
    {
    }
    ~FuseMount();
    FuseMount(const FuseMount&) = delete;
    FuseMount& operator=(const FuseMount&) = delete;

    bool mounted() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& path() const { return mountPoint_; }

private:
    std::string mountPoint_;
    pid_t daemon_ = -1;
    std::string error_;
};

/// A tmpfs mounted at `mountPoint` while the object lives, with mount(2)'s `options` (such as
/// "nr_inodes=8"). Mounting needs root; without it `error()` says why.
class TmpfsMount {
public:
    TmpfsMount(std::string mountPoint, const std::string& options);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount&) = delete;
    TmpfsMount& operator=(const TmpfsMount&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& error() const { return error_; }
    /// From now on nothing on the mount may change; false, with error(), when that fails.
    bool makeReadOnly();

private:
    std::string mountPoint_;
    bool mounted_ = false;
    std::string error_;
};

/// What the failing file system fails: each set holds entries' own names.
struct Faults {
    std::vector<std::string> readErrors; ///< reading such a file fails with EIO
    std::vector<std::string> listErrors; ///< listing such a folder fails with EIO midway
    std::vector<std::string> statErrors; ///< the attributes of such an entry cannot be read
};

/// `backing` shown at `mountPoint` with `faults`, by the daemon this build made (or the one
/// BRIMSEL_FAILING_FS names).
std::unique_ptr<FuseMount> mountFailing(const std::string& backing, const std::string& mountPoint,
                                        const Faults& faults);

/// A fresh FAT image of `megabytes` at `image`, mounted read-write at `mountPoint` with
/// fusefat.
std::unique_ptr<FuseMount> mountFatImage(const std::string& image, const std::string& mountPoint, int megabytes = 4);

/// True when fsck.fat finds the FAT file system in `image`, which is not mounted, sound; the
/// check changes nothing.
bool checkFatImage(const std::string& image);

} // namespace brimsel::test
