// Replacing a file on POSIX systems without ever leaving it half written: the new contents go
// to a temporary file beside it, which is flushed and then renamed over the old one.
#include "PosixFileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace brimsel::platform {
namespace {

// A temporary file that is removed again unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string pattern) : path_(std::move(pattern))
    {
        // mkstemp creates the file exclusively, readable and writable by its owner alone.
        fd_ = mkostemp(path_.data(), O_CLOEXEC);
        created_ = fd_ >= 0;
    }
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (created_ && !kept_)
            unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    /// Closes the file, which stays on disk until it is kept or the object goes.
    int close()
    {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }
    /// The file has been renamed into place: leave it there.
    void keep() { kept_ = true; }

private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool kept_ = false;
};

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
        struct stat target {};
        if (stat(path.c_str(), &target) == 0)
            mode = target.st_mode & 07777;
    }
    if (mode == 0)
        mode = defaultMode();

    const std::string folder = parentOf(path);
    TemporaryFile temporary(join(folder, "." + nameOf(path) + ".XXXXXX"));
    if (temporary.fd() < 0)
        return WriteResult{WriteStatus::CannotCreate, {}};
    if (fchmod(temporary.fd(), mode) != 0)
        return failed(errno);

    const ssize_t written = write(temporary.fd(), contents.data(), contents.size());
    if (written < 0)
        return failed(errno);
    if (static_cast<std::size_t>(written) != contents.size())
        return WriteResult{WriteStatus::Failed, IoError::fromCode(DiskFullCode)};
    if (fsync(temporary.fd()) != 0)
        return failed(errno);
    if (temporary.close() != 0)
        return failed(errno);
    if (rename(temporary.path().c_str(), path.c_str()) != 0)
        return failed(errno);
    temporary.keep();
    flushFolder(folder);
    return WriteResult{};
}

} // namespace brimsel::platform
