#include "PosixFileSystem.h"

#include "Paths.h"
#include "PosixDescriptor.h"
#include "PosixFolder.h"
#include "PosixListing.h"
#include "PosixOpenFolder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace brimsel::platform {

std::string PosixFileSystem::join(std::string_view folder, std::string_view name) const
{
    return joinPath(folder, name, PathStyle::Posix);
}

ListingStart PosixFileSystem::list(std::string_view folder, AttributeSet requested, const EntrySieve& sieve) const
{
    FileDescriptor fd = openFolderToList(folder);
    if (!fd)
        return ListingStart{nullptr, errno};
    return startListing(std::move(fd), std::string(folder), requested, sieve);
}

bool PosixFileSystem::isFolder(std::string_view path) const
{
    struct stat info {};
    return stat(std::string(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

Existence PosixFileSystem::fileExists(std::string_view path) const
{
    const EntryInFolder entry = openEntryFolder(path);
    if (!entry.folder) {
        if (classifyErrno(errno) == ListingError::Gone)
            return Existence{};
        return Existence{false, ioErrorFromErrno(errno)};
    }
    return fileExistsIn(entry.folder.get(), entry.name);
}

std::unique_ptr<OpenFolder> PosixFileSystem::openFolder(std::string_view path)
{
    // The test for a folder and the opening are one call, so that the folder tested is the
    // folder opened. Opened for reading where this user may, so that the folder's entries can be
    // flushed to disk once the index is in place; else only to reach what is in it.
    FileDescriptor fd = openFolderToList(path);
    if (!fd && errno == EACCES)
        fd = openFolderToReach(path);
    struct stat info {};
    if (!fd || fstat(fd.get(), &info) != 0)
        return nullptr;
    return std::make_unique<PosixOpenFolder>(std::move(fd), std::string(path), info.st_dev, info.st_ino);
}

namespace {

// The path that a current directory removed meanwhile had: Linux still names it in /proc, with
// " (deleted)" after it; without /proc, the shell's word for where it started the program.
std::string removedCurrentDirectory()
{
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink("/proc/self/cwd", path.data(), path.size());
    constexpr std::string_view Deleted = " (deleted)";
    if (length > 0 && static_cast<std::size_t>(length) < path.size()) {
        path.resize(static_cast<std::size_t>(length));
        if (path.size() > Deleted.size() && path.compare(path.size() - Deleted.size(), Deleted.size(), Deleted) == 0)
            path.resize(path.size() - Deleted.size());
        return path;
    }
    const char* shell = std::getenv("PWD");
    return shell && shell[0] == '/' ? std::string(shell) : std::string();
}

} // namespace

std::string PosixFileSystem::currentDirectory() const
{
    // getcwd gives the path as the kernel holds it, bytes that are not UTF-8 included.
    std::string path(256, '\0');
    while (!getcwd(path.data(), path.size())) {
        if (errno == ENOENT)
            return removedCurrentDirectory();
        if (errno != ERANGE)
            return {};
        path.resize(path.size() * 2);
    }
    path.resize(std::char_traits<char>::length(path.c_str()));
    return path;
}

std::optional<IoError> PosixFileSystem::changeDirectory(std::string_view path)
{
    if (chdir(std::string(path).c_str()) != 0)
        return ioErrorFromErrno(errno);
    return std::nullopt;
}

} // namespace brimsel::platform
