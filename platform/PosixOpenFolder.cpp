/*
 * Answers questions about a folder through the descriptor held open for it, so that the answers
 * concern that same folder even if its path has since come to name another. A listing gets a
 * descriptor of its own, opened relative to the held one, and the path goes along for attribute
 * reads. Whether the path still leads here is a separate check against the device and inode given
 * at construction, which writeFile makes before it puts a file in place.
 */
#include "PosixOpenFolder.h"

#include "Paths.h"
#include "PosixFileSystem.h"
#include "PosixFolder.h"
#include "PosixListing.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <limits>
#include <sys/statvfs.h>

namespace brimsel::platform {

PosixOpenFolder::PosixOpenFolder(FileDescriptor fd, std::string path, dev_t device, ino_t inode)
    : fd_(std::move(fd)), path_(std::move(path)), device_(device), inode_(inode)
{
}

ListingStart PosixOpenFolder::list(AttributeSet requested, const EntrySieve& sieve) const
{
    // The descriptor held opens the folder for anybody who may reach it; listing needs one of
    // its own, opened through it.
    FileDescriptor fd = openSubfolder(fd_.get(), ".");
    if (!fd)
        return ListingStart{nullptr, errno};
    return startListing(std::move(fd), path_, requested, sieve);
}

ListingStart PosixOpenFolder::listFolder(std::string_view name, AttributeSet requested, const EntrySieve& sieve) const
{
    // A symbolic link of this name is refused, not followed, so the listing cannot lead out of
    // this folder.
    FileDescriptor fd = openSubfolder(fd_.get(), std::string(name));
    if (!fd)
        return ListingStart{nullptr, errno};
    return startListing(std::move(fd), joinPath(path_, name, PathStyle::Posix), requested, sieve);
}

int PosixOpenFolder::placeError() const
{
    struct stat now {};
    int error = 0;
    if (path_.size() < PATH_MAX) {
        error = stat(path_.c_str(), &now) == 0 ? 0 : errno;
    } else {
        // stat() takes no path this long, so the folder is reached in parts; if that fails, fstat
        // is skipped and errno is still the opening's.
        const FileDescriptor fd = openFolderToReach(path_);
        error = fd && fstat(fd.get(), &now) == 0 ? 0 : errno;
    }
    // Something else there now, or nothing: the folder is not found where it was.
    if (error == ENOTDIR || (error == 0 && (now.st_dev != device_ || now.st_ino != inode_)))
        return ENOENT;
    return error;
}

std::int64_t PosixOpenFolder::freeSpace() const
{
    struct statvfs volume {};
    if (fstatvfs(fd_.get(), &volume) != 0)
        return -1;
    constexpr auto most = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
    const unsigned long long blocks = volume.f_bavail;
    const unsigned long long size = volume.f_frsize;
    // Dividing first keeps the product from overflowing: with 4096-byte blocks, 2^51 of them would
    // make 2^63, one past the maximum, which is returned instead.
    if (size != 0 && blocks > most / size)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(blocks * size);
}

Existence PosixOpenFolder::fileExists(std::string_view name) const
{
    return fileExistsIn(fd_.get(), std::string(name));
}

Existence fileExistsIn(int folder, const std::string& name)
{
    struct stat info {};
    if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        // Missing, or a name the system cannot take: absent. Anything else leaves it unknown.
        if (classifyErrno(errno) == ListingError::Gone)
            return Existence{};
        return Existence{false, ioErrorFromErrno(errno)};
    }
    // A link to a folder counts as a folder here, while a dangling link counts as an existing
    // file.
    return Existence{(statAttributes(folder, name, info.st_mode) & Attribute::Directory) == 0, std::nullopt};
}

ReadResult PosixOpenFolder::readFile(std::string_view name, std::size_t limit, FollowLink follow) const
{
    return readFileIn(fd_.get(), std::string(name), limit, follow);
}

} // namespace brimsel::platform
