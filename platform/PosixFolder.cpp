#include "PosixFolder.h"

#include "Paths.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/xattr.h>
#include <vector>

namespace brimsel::platform {
namespace {

constexpr const char* DosAttributeName = "user.DOSATTRIB";

FileDescriptor openRetrying(int at, const std::string& path, int flags)
{
    FileDescriptor fd;
    do
        fd = FileDescriptor(openat(at, path.c_str(), flags | O_CLOEXEC));
    while (!fd && errno == EINTR);
    return fd;
}

FileDescriptor openFolderAt(int at, std::string_view path, int flags)
{
    if (path.size() < PATH_MAX)
        return openRetrying(at, std::string(path), flags);
    // The longest head that the system takes whole, up to a separator; then the rest from there.
    const std::size_t cut = path.rfind('/', PATH_MAX - 1);
    if (cut == std::string_view::npos || cut + 1 == path.size()) {
        errno = ENAMETOOLONG;
        return {};
    }
    const FileDescriptor head =
        openRetrying(at, cut == 0 ? "/" : std::string(path.substr(0, cut)), O_PATH | O_DIRECTORY);
    if (!head)
        return {};
    return openFolderAt(head.get(), path.substr(cut + 1), flags);
}

// A path by which the system finds `name` in the open folder itself, whatever its path names by
// now: one through the folder's descriptor (Linux's /proc).
std::string pathThroughDescriptor(int folder, std::string_view name)
{
    char self[32];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d/", folder);
    return self + std::string(name);
}

// The entry's plain path, which the system resolves fastest; empty where it is too long to be
// taken whole.
std::string plainPath(std::string_view folderPath, std::string_view name)
{
    std::string path(folderPath);
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    return path.size() < PATH_MAX ? path : std::string();
}

// The attribute's whole value, however long (Samba follows the text with a binary record);
// false with errno when it cannot be read.
bool readAttribute(const std::string& path, std::vector<char>& value)
{
    value.resize(64);
    for (;;) {
        const ssize_t size = lgetxattr(path.c_str(), DosAttributeName, value.data(), value.size());
        if (size >= 0) {
            value.resize(static_cast<std::size_t>(size));
            return true;
        }
        if (errno == EINTR)
            continue;
        if (errno != ERANGE)
            return false;
        // Grown since it was measured, or longer than the first guess: measure it again.
        const ssize_t needed = lgetxattr(path.c_str(), DosAttributeName, nullptr, 0);
        if (needed < 0 && errno != EINTR)
            return false;
        value.resize(static_cast<std::size_t>(needed > 0 ? needed : 64));
    }
}

} // namespace

FileDescriptor openFolderToList(std::string_view path)
{
    return openFolderAt(AT_FDCWD, path, O_RDONLY | O_DIRECTORY);
}

FileDescriptor openFolderToReach(std::string_view path)
{
    return openFolderAt(AT_FDCWD, path, O_PATH | O_DIRECTORY);
}

FileDescriptor openSubfolder(int folder, const std::string& name)
{
    return openRetrying(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
}

EntryInFolder openEntryFolder(std::string_view path)
{
    EntryInFolder entry;
    entry.folderPath = folderPartOf(path, PathStyle::Posix);
    if (entry.folderPath.empty())
        entry.folderPath = ".";
    entry.name = std::string(lastNameOf(path, PathStyle::Posix));
    entry.folder = openFolderToReach(entry.folderPath);
    return entry;
}

int dosAttributes(int folder, std::string_view folderPath, std::string_view name, AttributeSet& bits)
{
    bits = 0;
    std::vector<char> value;
    // No call reads an extended attribute relative to an open folder (before Linux 6.13), and
    // the way through /proc costs a sixth of a whole scan: the plain path is read first. Where it
    // finds no entry although the folder held open has one, the folder's path names it no more,
    // and the way through its descriptor tells the truth; a scan also checks, once done, that
    // the path still names the folder it read.
    const std::string plain = plainPath(folderPath, name);
    bool read = !plain.empty() && readAttribute(plain, value);
    if (!read && (plain.empty() || errno == ENOENT || errno == ENOTDIR))
        read = readAttribute(pathThroughDescriptor(folder, name), value);
    if (!read) {
        // No such attribute, or a file system that keeps none: the entry has none. Anything
        // else leaves its hidden and system bits unknown.
        if (errno == ENODATA || errno == ENOTSUP || errno == EOPNOTSUPP)
            return 0;
        return errno;
    }
    if (value.size() < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X'))
        return 0;
    value.push_back('\0');
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(value.data() + 2, &end, 16);
    if (end != value.data() + 2)
        bits = static_cast<AttributeSet>(parsed) & (Attribute::Hidden | Attribute::System);
    return 0;
}

AttributeSet statAttributes(int folder, std::string_view name, mode_t mode)
{
    AttributeSet attributes = 0;
    if (S_ISLNK(mode)) {
        attributes |= Attribute::ReparsePoint;
        struct stat target {};
        if (fstatat(folder, std::string(name).c_str(), &target, 0) == 0 && S_ISDIR(target.st_mode))
            attributes |= Attribute::Directory;
    } else {
        attributes |= S_ISDIR(mode) ? Attribute::Directory : Attribute::Archive;
        if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            attributes |= Attribute::ReadOnly;
    }
    return attributes;
}

int attributesOf(int folder, std::string_view folderPath, std::string_view name, const struct stat& info,
                 AttributeSet& attributes)
{
    attributes = statAttributes(folder, name, info.st_mode);
    // A name starting with "." is hidden to anybody who lists the folder, whatever an attribute
    // kept by Wine or Samba says besides.
    if (!name.empty() && name[0] == '.' && !isDotEntry(name))
        attributes |= Attribute::Hidden;
    AttributeSet dosBits = 0;
    if (const int error = dosAttributes(folder, folderPath, name, dosBits))
        return error;
    attributes |= dosBits;
    return 0;
}

} // namespace brimsel::platform
