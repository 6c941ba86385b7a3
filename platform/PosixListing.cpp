#include "PosixListing.h"

#include "PosixFolder.h"

#include <array>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>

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
            const EntryKind kind = kindOf(raw->d_type);
            const EntryNeed need = sieve_ ? sieve_(name, kind) : EntryNeed::Decisive;
            if (need == EntryNeed::None)
                continue;
            AttributeSet attributes = 0;
            struct stat info {};
            int error = fstatat(fd_.get(), raw->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
            if (error == 0)
                error = attributesOf(fd_.get(), folder_, name, info, attributes);
            else
                attributes = attributesOfKind(kind);
            // An entry that went away since the listing was read is passed over.
            if (error == ENOENT)
                continue;
            // A decisive entry whose attributes cannot be read ends the listing: what it is
            // cannot be told. One shown for a report comes with what is known of it.
            if (error != 0 && need == EntryNeed::Decisive)
                return failAt(name, error);
            if (!deliveredFor(attributes, requested_))
                continue;
            entry.name.assign(name);
            entry.attributes = attributes;
            entry.need = need;
            entry.attributesKnown = error == 0;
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

ListingStart startListing(FileDescriptor fd, std::string folderPath, AttributeSet requested, EntrySieve sieve)
{
    return ListingStart{
        std::make_unique<PosixListing>(std::move(fd), std::move(folderPath), requested, std::move(sieve)), 0};
}

} // namespace brimsel::platform
