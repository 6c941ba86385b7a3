#include "CollectionScan.h"

#include "AlbumRules.h"
#include "ScanObserver.h"
#include "platform/FileSystem.h"

namespace brimsel {
namespace {

using platform::EntryKind;
using platform::isDotEntry;
using platform::Attribute::Directory;

// Only an entry that can be a plain folder may count; a file or a link is ruled out before its
// attributes are read.
bool mayBeFolder(EntryKind kind)
{
    return kind == EntryKind::Folder || kind == EntryKind::Unknown;
}

// What a listing is asked for. Without an observer, only entries that can count, and the
// listing may pass over hidden and system ones as the rules allow; with one, everything.
struct ListingRequest {
    platform::AttributeSet requested;
    platform::EntrySieve sieve;
};

ListingRequest requestFor(const ScanObserver* observer, platform::EntrySieve countable)
{
    if (!observer)
        return {Directory, std::move(countable)};
    return {Directory | platform::SpecialAttributes,
            [](std::string_view name, EntryKind) { return !isDotEntry(name); }};
}

} // namespace

std::int32_t CountDiscFolders(const platform::FileSystem& fs, std::string_view destination, std::string_view album,
                              ScanObserver* observer, std::optional<ListingFailure>* failure)
{
    const ListingRequest request = requestFor(
        observer, [](std::string_view name, EntryKind kind) { return mayBeFolder(kind) && isDiscFolderName(name); });
    const platform::ListingStart start = fs.list(fs.join(destination, album), request.requested, request.sieve);
    std::int32_t count = 0;
    ListingFailure broken{std::string(album), start.error, {}};
    if (start.listing) {
        platform::DirEntry entry;
        while (start.listing->next(entry)) {
            if (observer && !isDotEntry(entry.name))
                observer->albumEntry(album, entry);
            if (isDiscFolder(entry))
                ++count;
        }
        broken.error = start.listing->error();
        broken.entry = start.listing->failedEntry();
    }
    if (broken.error != 0) {
        if (observer)
            observer->listingFailed(broken);
        // A folder that has gone counts no disc; one that may not be listed, or whose disk
        // failed, counts nothing that can be trusted.
        if (failure && fs.classifyListingError(broken.error) != platform::ListingError::Gone)
            *failure = broken;
        return start.listing ? count : 0;
    }
    return count;
}

void SortAlbums(AlbumTable& table)
{
    const std::int32_t last = table.albumCount();
    for (std::int32_t i = 2; i < last; ++i)
        for (std::int32_t j = i + 1; j <= last; ++j)
            if (compareSortKeys(table.slot(i).name(), table.slot(j).name()) > 0)
                table.exchange(i, j);
}

ScanResult ScanAlbums(const platform::FileSystem& fs, const platform::AnsiCodec& codec, std::string_view destination,
                      AlbumTable& table, ScanObserver* observer)
{
    const ListingRequest request = requestFor(
        observer, [](std::string_view name, EntryKind kind) { return mayBeFolder(kind) && !isDotEntry(name); });
    const platform::ListingStart start = fs.list(destination, request.requested, request.sieve);
    ScanResult result;
    if (!start.listing) {
        const ListingFailure unlisted{{}, start.error, {}};
        if (observer)
            observer->listingFailed(unlisted);
        if (fs.classifyListingError(start.error) != platform::ListingError::Gone)
            result.failure = unlisted;
        return result;
    }

    platform::DirEntry entry;
    bool cutShort = false;
    while (start.listing->next(entry)) {
        if (isDotEntry(entry.name))
            continue;
        if (observer)
            observer->destinationEntry(entry);
        if (!isAlbumFolder(entry))
            continue;
        if (table.albumCount() == AlbumTable::Slots) {
            result.overflow = true;
            // An observer is shown the rest of the folder; nothing more is stored.
            if (observer)
                continue;
            cutShort = true;
            break;
        }
        // The record stores the converted name; the folder itself is opened by its own name.
        table.appendAlbum(storedAlbumName(codec, entry.name).bytes,
                          CountDiscFolders(fs, destination, entry.name, observer, &result.failure));
        // A disk that fails ends the scan: what it would go on to read cannot be trusted either.
        if (result.failure)
            return result;
    }
    if (const int error = start.listing->error(); error != 0 && !cutShort) {
        const ListingFailure broken{{}, error, start.listing->failedEntry()};
        if (observer)
            observer->listingFailed(broken);
        if (fs.classifyListingError(error) != platform::ListingError::Gone) {
            result.failure = broken;
            return result;
        }
    }
    SortAlbums(table);
    return result;
}

} // namespace brimsel
