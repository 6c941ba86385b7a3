// Replacing a file on POSIX systems without ever leaving it half written: the new contents go
// to a temporary file beside it, which is flushed and then renamed over the old one.
//
// Where the file system offers unnamed files (Linux's O_TMPFILE), the new file gets a name only
// once it is complete and flushed, just before the rename, so that a process killed while it
// writes leaves nothing behind. Elsewhere (FUSE, FAT, older kernels) it is made under its
// temporary name from the start. Either way, a temporary name is removed again by the signals
// that end a process from outside (see TemporaryName).
#include "PosixDescriptor.h"
#include "PosixFileSystem.h"
#include "PosixTemporaryName.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace brimsel::platform {
namespace {

std::string parentOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permission bits a newly created file gets: 0666 less the process's umask.
mode_t defaultMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

WriteResult failed(int error)
{
    return WriteResult{WriteStatus::Failed, ioErrorFromErrno(error)};
}

WriteResult cannotCreate(int error)
{
    return WriteResult{WriteStatus::CannotCreate, ioErrorFromErrno(error)};
}

// A file system that stores no permission bits cannot be given them: FAT through FUSE says
// ENOSYS, the kernel's vfat EPERM, others EOPNOTSUPP. The index is written all the same.
bool modeCannotBeKept(int error)
{
#if defined(ENOTSUP) && ENOTSUP != EOPNOTSUPP
    if (error == ENOTSUP)
        return true;
#endif
    return error == ENOSYS || error == EPERM || error == EOPNOTSUPP;
}

// Gives the new file its mode, writes and flushes it; the error, or nothing when it is on disk.
std::optional<WriteResult> fill(int fd, mode_t mode, std::string_view contents)
{
    if (fchmod(fd, mode) != 0 && !modeCannotBeKept(errno))
        return failed(errno);
    ssize_t written = 0;
    do
        written = write(fd, contents.data(), contents.size());
    while (written < 0 && errno == EINTR);
    if (written < 0)
        return failed(errno);
    // The index is written in one call; one that comes up short found the disk full.
    if (static_cast<std::size_t>(written) != contents.size())
        return WriteResult{WriteStatus::Failed, IoError::fromCode(DiskFullCode)};
    int flushed = 0;
    do
        flushed = fsync(fd);
    while (flushed != 0 && errno == EINTR);
    if (flushed != 0)
        return failed(errno);
    return std::nullopt;
}

// Closes the flushed file. Linux releases the descriptor even when close() reports EINTR, so it
// is not tried again; nothing is lost then, as the contents were flushed before.
std::optional<WriteResult> closeFlushed(FileDescriptor& file)
{
    if (file.reset() != 0 && errno != EINTR)
        return failed(errno);
    return std::nullopt;
}

// Writes the folder's entry for the renamed file to disk; a file system that cannot do this
// has still renamed the file, so a failure here changes nothing for the caller.
void flushFolder(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

WriteResult renameIntoPlace(TemporaryName& temporary, const std::string& path, const std::string& folder)
{
    if (const int error = temporary.renameOver(path))
        return failed(error);
    flushFolder(folder);
    return WriteResult{};
}

// Links an unnamed file into the folder at `path`: through /proc, which any user may, or else
// through the descriptor itself, which older kernels allow only to privileged processes.
int linkUnnamed(int fd, const char* path)
{
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    if (linkat(AT_FDCWD, self, AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    return linkat(fd, "", AT_FDCWD, path, AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// The replace through an unnamed file; nothing when the file system or the system offers none
// (or cannot name one afterwards), and the named way is to be taken.
std::optional<WriteResult> replaceThroughUnnamedFile(const std::string& path, const std::string& folder,
                                                     const std::string& prefix, mode_t mode, std::string_view contents)
{
#ifdef O_TMPFILE
    FileDescriptor file(open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (!file) {
        // EISDIR from kernels that predate O_TMPFILE, the others from file systems without it.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return std::nullopt;
        return cannotCreate(errno);
    }
    if (std::optional<WriteResult> failure = fill(file.get(), mode, contents))
        return failure;

    TemporaryName temporary(prefix);
    const int linkError = temporary.give([&](const char* name) { return linkUnnamed(file.get(), name); });
    // Neither way of linking is open to this process: it starts again with a named file.
    if (linkError == ENOENT)
        return std::nullopt;
    if (linkError != 0)
        return failed(linkError);
    if (std::optional<WriteResult> failure = closeFlushed(file))
        return failure;
    return renameIntoPlace(temporary, path, folder);
#else
    (void)path, (void)folder, (void)prefix, (void)mode, (void)contents;
    return std::nullopt;
#endif
}

WriteResult replaceThroughNamedFile(const std::string& path, const std::string& folder, const std::string& prefix,
                                    mode_t mode, std::string_view contents)
{
    TemporaryName temporary(prefix);
    FileDescriptor file;
    const int createError = temporary.give([&](const char* name) {
        // Readable and writable by its owner alone until it has its mode.
        file = FileDescriptor(open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        return file ? 0 : errno;
    });
    if (createError != 0)
        return cannotCreate(createError);
    if (std::optional<WriteResult> failure = fill(file.get(), mode, contents))
        return *failure;
    if (std::optional<WriteResult> failure = closeFlushed(file))
        return *failure;
    return renameIntoPlace(temporary, path, folder);
}

} // namespace

WriteResult PosixFileSystem::writeFile(std::string_view target, std::string_view contents)
{
    const std::string path(target);
    mode_t mode = 0;
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0) {
        const AttributeSet attributes = attributesOf(path, {}, info);
        // A folder is never replaced, and a read-only file is kept as the user marked it.
        if (attributes & (Attribute::Directory | Attribute::ReadOnly))
            return WriteResult{WriteStatus::CannotCreate, {}};
        // Only the permission bits: root replacing a user's index must not hand out a root-owned
        // set-user-ID or set-group-ID file.
        struct stat target {};
        if (stat(path.c_str(), &target) == 0)
            mode = target.st_mode & 0777;
    }
    if (mode == 0)
        mode = defaultMode();

    // A folder that takes no new file leaves the index as it is, even where the index itself
    // could be written: written in place, it would be torn by a failure midway.
    const std::string folder = parentOf(path);
    const std::string prefix = join(folder, "." + nameOf(path) + ".");
    if (std::optional<WriteResult> done = replaceThroughUnnamedFile(path, folder, prefix, mode, contents))
        return *done;
    return replaceThroughNamedFile(path, folder, prefix, mode, contents);
}

} // namespace brimsel::platform
