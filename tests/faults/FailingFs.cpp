// A FUSE file system for tests: it shows a backing folder as it is, except that it fails the
// operations it is told to fail with EIO, the way a worn USB stick or a bad sector does.
//
//   brimsel-failing-fs [--read-error NAME] [--list-error NAME] [--stat-error NAME]
//                      BACKING MOUNTPOINT
//
// --read-error NAME  reading a file named NAME fails
// --list-error NAME  listing a folder named NAME fails after its first entries
// --stat-error NAME  asking for the attributes of an entry named NAME fails
//
// NAME is an entry's own name, wherever it is. The program stays in the foreground until the
// file system is unmounted (fusermount3 -u MOUNTPOINT).
#define FUSE_USE_VERSION 31

#include <fuse.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

struct Faults {
    std::string backing;
    std::set<std::string> readErrors;
    std::set<std::string> listErrors;
    std::set<std::string> statErrors;
};

Faults& faults()
{
    // FUSE calls plain functions; they find the settings here.
    static Faults settings;
    return settings;
}

std::string nameOf(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

std::string backed(const char* path)
{
    return faults().backing + path;
}

int failed()
{
    return -errno;
}

// How many entries a failing listing delivers before it fails: enough that the failure comes
// in the middle of the folder, after "." and "..".
constexpr off_t EntriesBeforeFailure = 3;

int doGetattr(const char* path, struct stat* info, fuse_file_info*)
{
    if (faults().statErrors.count(nameOf(path)))
        return -EIO;
    return lstat(backed(path).c_str(), info) == 0 ? 0 : failed();
}

int doReaddir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t offset, fuse_file_info*, fuse_readdir_flags)
{
    const bool failing = faults().listErrors.count(nameOf(path)) > 0;
    if (failing && offset >= EntriesBeforeFailure)
        return -EIO;
    DIR* const folder = opendir(backed(path).c_str());
    if (!folder)
        return failed();
    std::vector<std::string> names;
    while (const dirent* entry = readdir(folder))
        names.emplace_back(entry->d_name);
    closedir(folder);
    // Each entry carries the offset of the next, so a full buffer or a failing folder picks up
    // where it stopped.
    for (off_t next = offset; next < static_cast<off_t>(names.size()); ++next) {
        if (failing && next == EntriesBeforeFailure)
            return 0;
        // The entry's type goes with its name, as real file systems report it, so that a
        // listing can pass over files without asking for their attributes.
        const std::string& name = names[static_cast<std::size_t>(next)];
        struct stat info {};
        lstat((backed(path) + "/" + name).c_str(), &info);
        if (fill(buffer, name.c_str(), &info, next + 1, fuse_fill_dir_flags{}))
            return 0;
    }
    return 0;
}

int doOpen(const char* path, fuse_file_info* file)
{
    const int fd = open(backed(path).c_str(), file->flags);
    if (fd < 0)
        return failed();
    file->fh = static_cast<uint64_t>(fd);
    // No page cache, so every read reaches the faults.
    file->direct_io = 1;
    return 0;
}

int doCreate(const char* path, mode_t mode, fuse_file_info* file)
{
    const int fd = open(backed(path).c_str(), file->flags, mode);
    if (fd < 0)
        return failed();
    file->fh = static_cast<uint64_t>(fd);
    return 0;
}

int doRead(const char* path, char* buffer, size_t size, off_t offset, fuse_file_info* file)
{
    if (faults().readErrors.count(nameOf(path)))
        return -EIO;
    const ssize_t got = pread(static_cast<int>(file->fh), buffer, size, offset);
    return got < 0 ? failed() : static_cast<int>(got);
}

int doWrite(const char*, const char* buffer, size_t size, off_t offset, fuse_file_info* file)
{
    const ssize_t put = pwrite(static_cast<int>(file->fh), buffer, size, offset);
    return put < 0 ? failed() : static_cast<int>(put);
}

int doRelease(const char*, fuse_file_info* file)
{
    close(static_cast<int>(file->fh));
    return 0;
}

int doFsync(const char*, int, fuse_file_info* file)
{
    return fsync(static_cast<int>(file->fh)) == 0 ? 0 : failed();
}

int doMkdir(const char* path, mode_t mode)
{
    return mkdir(backed(path).c_str(), mode) == 0 ? 0 : failed();
}

int doRmdir(const char* path)
{
    return rmdir(backed(path).c_str()) == 0 ? 0 : failed();
}

int doUnlink(const char* path)
{
    return unlink(backed(path).c_str()) == 0 ? 0 : failed();
}

int doRename(const char* from, const char* to, unsigned int flags)
{
    if (flags != 0)
        return -EINVAL;
    return rename(backed(from).c_str(), backed(to).c_str()) == 0 ? 0 : failed();
}

int doChmod(const char* path, mode_t mode, fuse_file_info*)
{
    return chmod(backed(path).c_str(), mode) == 0 ? 0 : failed();
}

int doTruncate(const char* path, off_t size, fuse_file_info*)
{
    return truncate(backed(path).c_str(), size) == 0 ? 0 : failed();
}

int doUtimens(const char* path, const timespec times[2], fuse_file_info*)
{
    return utimensat(AT_FDCWD, backed(path).c_str(), times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : failed();
}

int doStatfs(const char* path, struct statvfs* info)
{
    return statvfs(backed(path).c_str(), info) == 0 ? 0 : failed();
}

int doSymlink(const char* target, const char* path)
{
    return symlink(target, backed(path).c_str()) == 0 ? 0 : failed();
}

int doReadlink(const char* path, char* buffer, size_t size)
{
    const ssize_t length = readlink(backed(path).c_str(), buffer, size - 1);
    if (length < 0)
        return failed();
    buffer[length] = '\0';
    return 0;
}

int usage(const char* program)
{
    std::fprintf(stderr, "usage: %s [--read-error NAME] [--list-error NAME] [--stat-error NAME] BACKING MOUNTPOINT\n",
                 program);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<std::string> places;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::set<std::string>* list = arg == "--read-error" ? &faults().readErrors
            : arg == "--list-error"                         ? &faults().listErrors
            : arg == "--stat-error"                         ? &faults().statErrors
                                                            : nullptr;
        if (list) {
            if (++i == argc)
                return usage(argv[0]);
            list->insert(argv[i]);
        } else {
            places.push_back(arg);
        }
    }
    if (places.size() != 2)
        return usage(argv[0]);
    char resolved[PATH_MAX];
    if (!realpath(places[0].c_str(), resolved)) {
        std::perror(places[0].c_str());
        return 1;
    }
    faults().backing = resolved;

    fuse_operations operations{};
    operations.getattr = doGetattr;
    operations.readdir = doReaddir;
    operations.open = doOpen;
    operations.create = doCreate;
    operations.read = doRead;
    operations.write = doWrite;
    operations.release = doRelease;
    operations.fsync = doFsync;
    operations.mkdir = doMkdir;
    operations.rmdir = doRmdir;
    operations.unlink = doUnlink;
    operations.rename = doRename;
    operations.chmod = doChmod;
    operations.truncate = doTruncate;
    operations.utimens = doUtimens;
    operations.statfs = doStatfs;
    operations.symlink = doSymlink;
    operations.readlink = doReadlink;

    // Foreground and single-threaded; attributes are not cached, so every lookup reaches the
    // faults.
    std::vector<const char*> fuseArgs{argv[0], "-f", "-s", "-o", "entry_timeout=0,attr_timeout=0", places[1].c_str()};
    return fuse_main(static_cast<int>(fuseArgs.size()), const_cast<char**>(fuseArgs.data()), &operations, nullptr);
}
