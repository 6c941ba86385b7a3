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
// Everything goes relative to the open folder, and the file is put in place only while the
// folder's path still names that folder. What would refuse the rename (an index marked
// immutable or append-only, an append-only folder, another user's index in a sticky folder) is
// found before anything is made, as a temporary name could not always be removed again then.
//
// A file that the caller saw no index for is put in place only where none has appeared since,
// so that another program's index is never replaced without the question.
#include "PosixDescriptor.h"
#include "PosixFileSystem.h"
#include "PosixFolder.h"
#include "PosixOpenFolder.h"
#include "PosixTemporaryName.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#ifdef __linux__
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

namespace brimsel::platform {
namespace {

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

// The file could not be put in place. A refusal (the folder or the old file protected since the
// checks, by another program) changed nothing and is told as one; anything else is a failure.
WriteResult notPlaced(int error)
{
    if (error == EPERM || error == EACCES || error == EROFS)
        return cannotCreate(error);
    return failed(error);
}

bool hasAttribute(const struct statx& info, unsigned long long attribute)
{
    return (info.stx_attributes_mask & attribute) && (info.stx_attributes & attribute);
}

// Whether this process may replace another user's entry in a sticky folder, as the owner of any
// file may: root, or a process with that one capability.
bool actsAsAnyOwner()
{
#ifdef __linux__
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) == 0)
        return (data[CAP_FOWNER / 32].effective & (1u << (CAP_FOWNER % 32))) != 0;
#endif
    return geteuid() == 0;
}

// What the entry that has the name now, and the folder, tell of writing there: statx gives the
// flags (immutable, append-only) that bind even root, without opening anything.
struct Scene {
    bool exists = false;
    mode_t mode = 0; ///< the entry's type and permission bits
    uid_t owner = 0; ///< the entry's owner
    bool protectedFile = false;
    bool appendOnlyFolder = false;
    bool stickyFolder = false;
    uid_t folderOwner = 0;
};

// Looks at the entry `name` in `folder` and at the folder; 0, or the error that kept the system
// from telling what the entry or the folder is.
int look(int folder, const std::string& name, Scene& scene)
{
    constexpr unsigned wanted = STATX_TYPE | STATX_MODE | STATX_UID;
    struct statx info {};
    if (statx(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, wanted, &info) == 0) {
        scene.exists = true;
        scene.mode = info.stx_mode;
        scene.owner = info.stx_uid;
        scene.protectedFile = hasAttribute(info, STATX_ATTR_IMMUTABLE) || hasAttribute(info, STATX_ATTR_APPEND);
    } else if (errno != ENOENT) {
        return errno;
    }
    // A folder whose flags cannot be read might keep a temporary name for good: nothing is made.
    struct statx self {};
    if (statx(folder, "", AT_EMPTY_PATH, wanted, &self) != 0)
        return errno;
    scene.appendOnlyFolder = hasAttribute(self, STATX_ATTR_APPEND);
    scene.stickyFolder = (self.stx_mode & S_ISVTX) != 0;
    scene.folderOwner = self.stx_uid;
    return 0;
}

// Why the entry there may not be replaced, by the rules that hold whatever the system will say.
WriteRefusal refusalOf(int folder, const std::string& name, const Scene& scene)
{
    if (!scene.exists)
        return WriteRefusal::None;
    const AttributeSet attributes = statAttributes(folder, name, scene.mode);
    // A folder is never replaced, and a read-only file is kept as the user marked it.
    if (attributes & Attribute::Directory)
        return WriteRefusal::IsFolder;
    if (attributes & Attribute::ReadOnly)
        return WriteRefusal::ReadOnlyFile;
    if (scene.protectedFile)
        return WriteRefusal::ProtectedFile;
    if (scene.appendOnlyFolder)
        return WriteRefusal::AppendOnlyFolder;
    if (scene.stickyFolder) {
        const uid_t user = geteuid();
        if (scene.owner != user && scene.folderOwner != user && !actsAsAnyOwner())
            return WriteRefusal::OtherUsersFile;
    }
    return WriteRefusal::None;
}

// The refusal as the writer reports it: the layer's own rules with code 0, the system's
// protections with the error the system would give.
WriteResult refused(WriteRefusal refusal)
{
    if (refusal == WriteRefusal::IsFolder || refusal == WriteRefusal::ReadOnlyFile)
        return WriteResult{WriteStatus::CannotCreate, {}};
    return cannotCreate(EPERM);
}

// What the replace knows of the entry it writes.
struct Target {
    const PosixOpenFolder& place;
    const std::string& name;
    std::string prefix; // of the temporary names beside it
    mode_t mode;        // the permission bits the new file is made with
    bool keepMode;      // the old file's bits, which the new one must keep, umask or not
    Replace replace;
    bool appendOnlyFolder;

    int folder() const { return place.descriptor(); }
};

// A file system that stores no permission bits at all (FAT through FUSE) cannot be given them.
bool noModes(int error)
{
#if defined(ENOTSUP) && ENOTSUP != EOPNOTSUPP
    if (error == ENOTSUP)
        return true;
#endif
    return error == ENOSYS || error == EOPNOTSUPP;
}

// The new file was made with the old one's bits, less what the umask took away: they are given
// back. Where the system will not (the kernel's FAT says EPERM for any bits but its own), the
// file keeps the old bits only if it has them already.
std::optional<WriteResult> keepMode(int fd, mode_t mode)
{
    if (fchmod(fd, mode) == 0)
        return std::nullopt;
    const int error = errno;
    struct stat info {};
    if (noModes(error) || (fstat(fd, &info) == 0 && (info.st_mode & 0777) == mode))
        return std::nullopt;
    return failed(error);
}

// Gives the new file its mode where it must keep one, writes and flushes it; the error, or
// nothing when it is on disk.
std::optional<WriteResult> fill(int fd, const Target& target, std::string_view contents)
{
    if (target.keepMode)
        if (std::optional<WriteResult> failure = keepMode(fd, target.mode))
            return failure;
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

// Writes the folder's entry for the file put in place to disk; a file system that cannot do
// this (or a folder open only to reach what is in it) has still put the file there, so a
// failure here changes nothing for the caller.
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

// The replace through an unnamed file; nothing when the file system or the system offers none
// (or cannot name one afterwards), and the named way is to be taken.
std::optional<WriteResult> writeThroughUnnamedFile(const Target& target, std::string_view contents)
{
#ifdef O_TMPFILE
    FileDescriptor file(openat(target.folder(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, target.mode));
    if (!file) {
        // EISDIR from kernels that predate O_TMPFILE, the others from file systems without it.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return std::nullopt;
        return cannotCreate(errno);
    }
    if (std::optional<WriteResult> failure = fill(file.get(), target, contents))
        return failure;
    // The index goes only into the folder that was read.
    if (const int moved = target.place.placeError())
        return failed(moved);

    int error = 0;
    if (target.replace == Replace::No) {
        // A link never replaces: the file gets its name only where nothing has it.
        error = linkUnnamed(file.get(), target.folder(), target.name.c_str());
        if (error == EEXIST)
            return exists();
    } else {
        // The temporary name lives no longer than the two calls that give it and rename it.
        TemporaryName temporary(target.folder(), target.prefix);
        error = temporary.linkOver([&](int folder, const char* name) { return linkUnnamed(file.get(), folder, name); },
                                   target.name);
    }
    // Neither way of linking is open to this process: it starts again with a named file.
    if (error == ENOENT)
        return std::nullopt;
    if (error != 0)
        return notPlaced(error);
    // The file is in place, its contents flushed before: however closing it ends, nothing on
    // disk changes, and the build has done its work.
    file.reset();
    return placed(target.folder());
#else
    (void)target, (void)contents;
    return std::nullopt;
#endif
}

// Closes the flushed file. Linux releases the descriptor even when close() reports EINTR, so it
// is not tried again; nothing is lost then, as the contents were flushed before.
std::optional<WriteResult> closeFlushed(FileDescriptor& file)
{
    if (file.reset() != 0 && errno != EINTR)
        return failed(errno);
    return std::nullopt;
}

WriteResult writeThroughNamedFile(const Target& target, std::string_view contents)
{
    // No entry may be removed from the folder: a temporary name would stay there for good.
    if (target.appendOnlyFolder)
        return cannotCreate(EPERM);
    TemporaryName temporary(target.folder(), target.prefix);
    FileDescriptor file;
    const int createError = temporary.give([&](int folder, const char* name) {
        file = FileDescriptor(openat(folder, name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, target.mode));
        return file ? 0 : errno;
    });
    if (createError != 0)
        return cannotCreate(createError);
    if (std::optional<WriteResult> failure = fill(file.get(), target, contents))
        return *failure;
    // Closed before it is put in place: file systems such as FUSE's report a failed write only
    // when the file is closed.
    if (std::optional<WriteResult> failure = closeFlushed(file))
        return *failure;
    if (const int moved = target.place.placeError())
        return failed(moved);
    const int error =
        target.replace == Replace::Yes ? temporary.renameOver(target.name) : temporary.renameBeside(target.name);
    if (error == EEXIST && target.replace == Replace::No)
        return exists();
    if (error != 0)
        return notPlaced(error);
    return placed(target.folder());
}

} // namespace

WriteResult PosixOpenFolder::writeFile(std::string_view name, std::string_view contents, Replace replace)
{
    const std::string entry(name);
    Scene scene;
    if (const int error = look(fd_.get(), entry, scene))
        return failed(error);
    if (const WriteRefusal refusal = refusalOf(fd_.get(), entry, scene); refusal != WriteRefusal::None)
        return refused(refusal);
    if (scene.exists && replace == Replace::No)
        return exists();
    // Only the permission bits, and only those of a regular file: root replacing a user's index
    // must not hand out a root-owned set-user-ID file, and a link's target, a device or a pipe
    // must not lend the index bits that let anybody write it. A new file gets what any new file
    // gets here (the umask, a default ACL).
    const bool keepMode = scene.exists && S_ISREG(scene.mode);
    const mode_t mode = keepMode ? scene.mode & 0777 : 0666;

    // A folder that takes no new file leaves the index as it is, even where the index itself
    // could be written: written in place, it would be torn by a failure midway.
    const Target target{*this, entry, "." + entry + ".", mode, keepMode, replace, scene.appendOnlyFolder};
    std::optional<WriteResult> done = writeThroughUnnamedFile(target, contents);
    if (!done)
        done = writeThroughNamedFile(target, contents);
    // A folder that went away refuses new files with reasons of its own; its going is the cause.
    if (done->status == WriteStatus::CannotCreate || done->status == WriteStatus::Failed)
        if (const int moved = placeError())
            return failed(moved);
    return *done;
}

WriteRefusal PosixOpenFolder::refusalToWrite(std::string_view name) const
{
    const std::string entry(name);
    Scene scene;
    if (look(fd_.get(), entry, scene) == 0)
        if (const WriteRefusal refusal = refusalOf(fd_.get(), entry, scene); refusal != WriteRefusal::None)
            return refusal;
    struct statvfs volume {};
    const bool volumeKnown = fstatvfs(fd_.get(), &volume) == 0;
    if (volumeKnown && (volume.f_flag & ST_RDONLY))
        return WriteRefusal::ReadOnlyFileSystem;
    // As this user, with the rights the program runs with; an immutable folder says EPERM.
    if (faccessat(fd_.get(), ".", W_OK | X_OK, AT_EACCESS) != 0) {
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
