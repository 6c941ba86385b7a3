#pragma once

#include "FileSystem.h"
#include "PosixDescriptor.h"

#include <sys/types.h>

namespace brimsel::platform {

/// A folder held open by its descriptor (for reading where this user may, else only to reach
/// what is in it): every call goes relative to it, so what is listed, read and written is that
/// one folder, wherever it is moved meanwhile. Its identity (device and inode) is kept to tell
/// whether its path still names it.
class PosixOpenFolder final : public OpenFolder {
public:
    /// `fd` opened by `path`; `device` and `inode` are what fstat told of it then.
    PosixOpenFolder(FileDescriptor fd, std::string path, dev_t device, ino_t inode);

    ListingStart list(AttributeSet requested, const EntrySieve& sieve) const override;
    ListingStart listFolder(std::string_view name, AttributeSet requested, const EntrySieve& sieve) const override;
    int placeError() const override;
    std::int64_t freeSpace() const override;
    Existence fileExists(std::string_view name) const override;
    ReadResult readFile(std::string_view name, std::size_t limit, FollowLink follow) const override;
    WriteRefusal refusalToWrite(std::string_view name) const override;
    WriteResult writeFile(std::string_view name, std::string_view contents, Replace replace) override;

    int descriptor() const { return fd_.get(); }
    const std::string& path() const { return path_; }

private:
    FileDescriptor fd_;
    std::string path_;
    dev_t device_;
    ino_t inode_;
};

/// Whether the entry `name` in the open folder `folder` exists and is no folder, as
/// OpenFolder::fileExists.
Existence fileExistsIn(int folder, const std::string& name);

/// Reads at most `limit` bytes of the file `name` in the open folder `folder`, as
/// FileSystem::readFile.
ReadResult readFileIn(int folder, const std::string& name, std::size_t limit, FollowLink follow);

} // namespace brimsel::platform
