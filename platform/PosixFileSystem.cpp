#include "PosixFileSystem.h"

#include "Paths.h"
#include "PosixDescriptor.h"
#include "PosixFolder.h"

#include <array>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <unistd.h>

namespace brimsel::platform {
namespace {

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
    PosixListing(FileDescriptor fd, std::string folder, AttributeSet requested, EntrySieve sieve)
        : fd_(std::move(fd)), folder_(std::move(folder)), requested_(requested), sieve_(std::move(sieve))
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
                // An entry that went away since the listing was read is passed over. One whose
                // attributes cannot be read ends the listing: what it is cannot be told.
                if (errno == ENOENT)
                    continue;
                return failAt(name, errno);
            }
            AttributeSet attributes = 0;
            if (const int error = attributesOf(fd_.get(), folder_, name, info, attributes))
                return failAt(name, error);
            if (!deliveredFor(attributes, requested_))
                continue;
            entry.name.assign(name);
            entry.attributes = attributes;
            return true;
        }
        return false;
    }

    int error() const override { return error_; }
    std::string failedEntry() const override { return failedEntry_; }

private:
    bool failAt(std::string_view name, int error)
    {
        failedEntry_.assign(name);
        error_ = error;
        return false;
    }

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
    alignas(dirent64) std::array<char, 32768> buffer_{};
    std::size_t filled_ = 0;
    std::size_t position_ = 0;
    int error_ = 0;
    std::string failedEntry_;
};

} // namespace

std::string PosixFileSystem::join(std::string_view folder, std::string_view name) const
{
    return joinPath(folder, name, PathStyle::Posix);
}

ListingStart PosixFileSystem::list(std::string_view folder, AttributeSet requested, const EntrySieve& sieve) const
{
    FileDescriptor fd = openFolder(folder);
    if (!fd)
        return ListingStart{nullptr, errno};
    return ListingStart{std::make_unique<PosixListing>(std::move(fd), std::string(folder), requested, sieve), 0};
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
    // Missing, or on a path that cannot hold it: absent. Anything else leaves it unknown.
    const auto unknown = [this](int error) {
        if (classifyListingError(error) == ListingError::Gone)
            return Existence{};
        return Existence{false, ioErrorFromErrno(error)};
    };
    const EntryInFolder entry = openEntryFolder(path);
    if (!entry.folder)
        return unknown(errno);
    struct stat info {};
    if (fstatat(entry.folder.get(), entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return unknown(errno);
    AttributeSet attributes = 0;
    if (const int error = attributesOf(entry.folder.get(), entry.folderPath, entry.name, info, attributes))
        return Existence{false, ioErrorFromErrno(error)};
    return Existence{(attributes & Attribute::Directory) == 0, std::nullopt};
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
