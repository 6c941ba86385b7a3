// Replacing a file on POSIX systems without ever leaving it half written: the new contents go
// to a file of their own beside it, which is flushed and then put in its place.
//
// Where the file system offers unnamed files (Linux's O_TMPFILE), the new file gets a name only
// once it is complete and flushed, so that a process killed while it writes leaves nothing
// behind: a new index is linked straight to its name, and a replacing one to a temporary name
// that the very next call renames over the old index. Elsewhere (FUSE, FAT, older kernels) it is
// made under its temporary name from the start. Either way, a temporary name is removed again by
// the signals that end a process (see TemporaryName).
//
// A file that the caller saw no index for is put in place only where none has appeared since,
// so that another program's index is never replaced without the question.
#include "PosixDescriptor.h"
#include "PosixFileSystem.h"
#include "PosixFolder.h"
#include "PosixTemporaryName.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/statvfs.h>
#include <unistd.h>

namespace brimsel::platform {
namespace {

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

WriteResult exists()
{
    return WriteResult{WriteStatus::Exists, {}};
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

// Writes the folder's entry for the file put in place to disk; a file system that cannot do
// this has still put the file there, so a failure here changes nothing for the caller.
WriteResult placed(int folder)
{
    fsync(folder);
    return WriteResult{};
}

// Links an unnamed file into `folder` as `name`, never over an entry of that name: through
// /proc, which any user may, or else through the descriptor itself, which older kernels allow
// only to privileged processes. ENOENT when neither way is open to this process.
int linkUnnamed(int fd, int folder, const char* name)
{
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    if (linkat(AT_FDCWD, self, folder, name, AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    return linkat(fd, "", folder, name, AT_EMPTY_PATH) == 0 ? 0 : errno;
}

// What the replace knows of the entry it writes.
struct Target {
    int folder;
    const std::string& name;
    std::string prefix; // of the temporary names beside it
    mode_t mode;
    Replace replace;
};

// The replace through an unnamed file; nothing when the file system or the system offers none
// (or cannot name one afterwards), and the named way is to be taken.
std::optional<WriteResult> writeThroughUnnamedFile(const Target& target, std::string_view contents)
{
#ifdef O_TMPFILE
    FileDescriptor file(openat(target.folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (!file) {
        // EISDIR from kernels that predate O_TMPFILE, the others from file systems without it.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return std::nullopt;
        return cannotCreate(errno);
    }
    if (std::optional<WriteResult> failure = fill(file.get(), target.mode, contents))
        return failure;

    int error = 0;
    if (target.replace == Replace::No) {
        // A link never replaces: the file gets its name only where nothing has it.
        error = linkUnnamed(file.get(), target.folder, target.name.c_str());
        if (error == EEXIST)
            return exists();
    } else {
        // The temporary name lives no longer than the two calls that give it and rename it.
        TemporaryName temporary(target.folder, target.prefix);
        error = temporary.linkOver([&](int folder, const char* name) { return linkUnnamed(file.get(), folder, name); },
                                   target.name);
    }
    // Neither way of linking is open to this process: it starts again with a named file.
    if (error == ENOENT)
        return std::nullopt;
    if (error != 0)
        return failed(error);
    if (std::optional<WriteResult> failure = closeFlushed(file))
        return failure;
    return placed(target.folder);
#else
    (void)target, (void)contents;
    return std::nullopt;
#endif
}

WriteResult writeThroughNamedFile(const Target& target, std::string_view contents)
{
    TemporaryName temporary(target.folder, target.prefix);
    FileDescriptor file;
    const int createError = temporary.give([&](int folder, const char* name) {
        // Readable and writable by its owner alone until it has its mode.
        file = FileDescriptor(openat(folder, name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        return file ? 0 : errno;
    });
    if (createError != 0)
        return cannotCreate(createError);
    if (std::optional<WriteResult> failure = fill(file.get(), target.mode, contents))
        return *failure;
    // Closed before it is put in place: file systems such as FUSE's report a failed write only
    // when the file is closed.
    if (std::optional<WriteResult> failure = closeFlushed(file))
        return *failure;
    const int error =
        target.replace == Replace::Yes ? temporary.renameOver(target.name) : temporary.renameBeside(target.name);
    if (error == EEXIST && target.replace == Replace::No)
        return exists();
    if (error != 0)
        return failed(error);
    return placed(target.folder);
}

} // namespace

WriteResult PosixFileSystem::writeFile(std::string_view path, std::string_view contents, Replace replace)
{
    const EntryInFolder entry = openEntryFolder(path);
    if (!entry.folder)
        return cannotCreate(errno);
    mode_t mode = defaultMode();
    struct stat info {};
    if (fstatat(entry.folder.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        AttributeSet attributes = 0;
        if (const int error = attributesOf(entry.folder.get(), entry.folderPath, entry.name, info, attributes))
            return failed(error);
        // A folder is never replaced, and a read-only file is kept as the user marked it.
        if (attributes & (Attribute::Directory | Attribute::ReadOnly))
            return WriteResult{WriteStatus::CannotCreate, {}};
        if (replace == Replace::No)
            return exists();
        // Only the permission bits, and only those of a regular file: root replacing a user's
        // index must not hand out a root-owned set-user-ID file, and a link's target, a device
        // or a pipe must not lend the index bits that let anybody write it.
        if (S_ISREG(info.st_mode))
            mode = info.st_mode & 0777;
    } else if (errno != ENOENT) {
        return failed(errno);
    }

    // A folder that takes no new file leaves the index as it is, even where the index itself
    // could be written: written in place, it would be torn by a failure midway.
    const Target target{entry.folder.get(), entry.name, "." + entry.name + ".", mode, replace};
    if (std::optional<WriteResult> done = writeThroughUnnamedFile(target, contents))
        return *done;
    return writeThroughNamedFile(target, contents);
}

WriteRefusal PosixFileSystem::refusalToWrite(std::string_view path) const
{
    const EntryInFolder entry = openEntryFolder(path);
    if (!entry.folder)
        return WriteRefusal::None;
    struct stat info {};
    AttributeSet attributes = 0;
    if (fstatat(entry.folder.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0
        && attributesOf(entry.folder.get(), entry.folderPath, entry.name, info, attributes) == 0) {
        if (attributes & Attribute::Directory)
            return WriteRefusal::IsFolder;
        if (attributes & Attribute::ReadOnly)
            return WriteRefusal::ReadOnlyFile;
    }
    struct statvfs volume {};
    const bool volumeKnown = fstatvfs(entry.folder.get(), &volume) == 0;
    if (volumeKnown && (volume.f_flag & ST_RDONLY))
        return WriteRefusal::ReadOnlyFileSystem;
    // As this user, with the rights the program runs with; an immutable folder says EPERM.
    if (faccessat(entry.folder.get(), ".", W_OK | X_OK, AT_EACCESS) != 0) {
        if (errno == EROFS)
            return WriteRefusal::ReadOnlyFileSystem;
        if (errno == EACCES || errno == EPERM)
            return WriteRefusal::FolderNotWritable;
    }
    // A file system that counts no inodes at all (FAT) reports none free either.
    if (volumeKnown && volume.f_files > 0 && volume.f_favail == 0)
        return WriteRefusal::NoFreeInode;
    return WriteRefusal::None;
}

} // namespace brimsel::platform
