// Reading the start of a file on POSIX systems.
#include "PosixDescriptor.h"
#include "PosixFileSystem.h"
#include "PosixFolder.h"
#include "PosixOpenFolder.h"

#include <cerrno>
#include <fcntl.h>

namespace brimsel::platform {

namespace {

ReadResult failed(int error)
{
    return ReadResult{ReadStatus::Failed, {}, 0, ioErrorFromErrno(error)};
}

} // namespace

ReadResult PosixFileSystem::readFile(std::string_view path, std::size_t limit, FollowLink follow) const
{
    const EntryInFolder entry = openEntryFolder(path);
    if (!entry.folder)
        return failed(errno);
    return readFileIn(entry.folder.get(), entry.name, limit, follow);
}

ReadResult readFileIn(int folder, const std::string& name, std::size_t limit, FollowLink follow)
{
    // What the entry is, found before it is opened: opening a device or a pipe can have effects
    // of its own (a terminal allocated, a tape rewound, a writer let through).
    const int noFollow = follow == FollowLink::No ? AT_SYMLINK_NOFOLLOW : 0;
    struct stat seen {};
    if (fstatat(folder, name.c_str(), &seen, noFollow) != 0)
        return failed(errno);
    if (!S_ISREG(seen.st_mode))
        return ReadResult{ReadStatus::NotAFile, {}, 0, {}};

    // Without waiting, should the entry have become something else since it was looked at.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (follow == FollowLink::No ? O_NOFOLLOW : 0);
    FileDescriptor file;
    do
        file = FileDescriptor(openat(folder, name.c_str(), flags));
    while (!file && errno == EINTR);
    if (!file)
        return errno == ELOOP ? ReadResult{ReadStatus::NotAFile, {}, 0, {}} : failed(errno);
    struct stat info {};
    if (fstat(file.get(), &info) != 0)
        return failed(errno);
    if (!S_ISREG(info.st_mode))
        return ReadResult{ReadStatus::NotAFile, {}, 0, {}};

    ReadResult result;
    result.size = static_cast<std::uint64_t>(info.st_size);
    result.bytes.resize(limit);
    std::size_t filled = 0;
    while (filled < limit) {
        const ssize_t got = read(file.get(), result.bytes.data() + filled, limit - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(errno);
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    result.bytes.resize(filled);
    return result;
}

} // namespace brimsel::platform
