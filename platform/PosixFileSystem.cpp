#include "PosixFileSystem.h"

#include "PosixDescriptor.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/xattr.h>
#include <unistd.h>

namespace brimsel::platform {
namespace {

constexpr const char* DosAttributeName = "user.DOSATTRIB";

// The hidden and system bits that Wine and Samba keep in "user.DOSATTRIB" as text "0x…";
// nothing when the entry has no such text.
bool dosAttributes(const std::string& path, AttributeSet& bits)
{
    char value[64];
    const ssize_t size = lgetxattr(path.c_str(), DosAttributeName, value, sizeof value - 1);
    if (size < 3 || value[0] != '0' || (value[1] != 'x' && value[1] != 'X'))
        return false;
    value[size] = '\0';
    char* end = nullptr;
    const unsigned long parsed = std::strtoul(value + 2, &end, 16);
    if (end == value + 2)
        return false;
    bits = static_cast<AttributeSet>(parsed) & (Attribute::Hidden | Attribute::System);
    return true;
}

EntryKind kindOf(unsigned char type)
{
    switch (type) {
    case DT_DIR: return EntryKind::Folder;
    case DT_LNK: return EntryKind::Link;
    case DT_UNKNOWN: return EntryKind::Unknown;
    default: return EntryKind::File;
    }
}

// Reads a folder with getdents64 itself rather than through opendir, which adds an fstat of
// its own for every folder; a build lists up to 200 folders, and the calls add up.
class PosixListing final : public FolderListing {
public:
    PosixListing(int fd, std::string folder, AttributeSet requested, EntrySieve sieve, const FileSystem& fs)
        : fd_(fd), folder_(std::move(folder)), requested_(requested), sieve_(std::move(sieve)), fs_(fs)
    {
    }

    bool next(DirEntry& entry) override
    {
        while (const dirent64* raw = nextRaw()) {
            const std::string_view name = raw->d_name;
            if (sieve_ && !sieve_(name, kindOf(raw->d_type)))
                continue;
            struct stat info {};
            if (fstatat(fd_.get(), raw->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
                // An entry that went away since the listing was read, or whose attributes this
                // user may not see, is passed over; a disk that fails ends the listing.
                if (errno == ENOENT || !fs_.isReadFailure(errno))
                    continue;
                error_ = errno;
                return false;
            }
            const AttributeSet attributes = attributesOf(fs_.join(folder_, name), name, info);
            if (!deliveredFor(attributes, requested_))
                continue;
            entry.name.assign(name);
            entry.attributes = attributes;
            return true;
        }
        return false;
    }

    int error() const override { return error_; }

private:
    const dirent64* nextRaw()
    {
        if (position_ == filled_) {
            ssize_t read = 0;
            do
                read = getdents64(fd_.get(), buffer_.data(), buffer_.size());
            while (read < 0 && errno == EINTR);
            if (read < 0)
                error_ = errno;
            if (read <= 0)
                return nullptr;
            filled_ = static_cast<std::size_t>(read);
            position_ = 0;
        }
        const auto* raw = reinterpret_cast<const dirent64*>(buffer_.data() + position_);
        position_ += raw->d_reclen;
        return raw;
    }

    FileDescriptor fd_;
    std::string folder_;
    AttributeSet requested_;
    EntrySieve sieve_;
    const FileSystem& fs_;
    alignas(dirent64) std::array<char, 32768> buffer_{};
    std::size_t filled_ = 0;
    std::size_t position_ = 0;
    int error_ = 0;
};

} // namespace

AttributeSet attributesOf(const std::string& path, std::string_view name, const struct stat& info)
{
    AttributeSet attributes = 0;
    if (S_ISLNK(info.st_mode)) {
        attributes |= Attribute::ReparsePoint;
        struct stat target {};
        if (stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode))
            attributes |= Attribute::Directory;
    } else {
        attributes |= S_ISDIR(info.st_mode) ? Attribute::Directory : Attribute::Archive;
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            attributes |= Attribute::ReadOnly;
    }
    AttributeSet dosBits = 0;
    if (dosAttributes(path, dosBits))
        attributes |= dosBits;
    else if (!name.empty() && name[0] == '.' && !isDotEntry(name))
        attributes |= Attribute::Hidden;
    return attributes;
}

std::string PosixFileSystem::join(std::string_view folder, std::string_view name) const
{
    std::string path(folder);
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    return path;
}

ListingStart PosixFileSystem::list(std::string_view folder, AttributeSet requested, const EntrySieve& sieve) const
{
    std::string path(folder);
    int fd = -1;
    do
        fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return ListingStart{nullptr, errno};
    return ListingStart{std::make_unique<PosixListing>(fd, std::move(path), requested, sieve, *this), 0};
}

bool PosixFileSystem::isFolder(std::string_view path) const
{
    struct stat info {};
    return stat(std::string(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::int64_t PosixFileSystem::freeSpace(std::string_view path) const
{
    std::error_code error;
    const auto space = std::filesystem::space(std::filesystem::path(std::string(path)), error);
    if (error || space.available == static_cast<std::uintmax_t>(-1))
        return -1;
    constexpr auto most = static_cast<std::uintmax_t>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(std::min(space.available, most));
}

Existence PosixFileSystem::fileExists(std::string_view path) const
{
    const std::string name(path);
    struct stat info {};
    if (lstat(name.c_str(), &info) != 0) {
        // Missing, or on a path that cannot hold it: absent. Anything else: the disk failed.
        if (errno == ENOENT || !isReadFailure(errno))
            return {};
        return Existence{false, ioErrorFromErrno(errno)};
    }
    return Existence{(attributesOf(name, {}, info) & Attribute::Directory) == 0, std::nullopt};
}

std::string PosixFileSystem::currentDirectory() const
{
    // getcwd gives the path as the kernel holds it, bytes that are not UTF-8 included.
    std::string path(256, '\0');
    while (!getcwd(path.data(), path.size())) {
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
