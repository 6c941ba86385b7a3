#include "CollectionScan.h"

#include "AlbumRules.h"
#include "ScanObserver.h"
#include "platform/FileSystem.h"

#include <functional>

namespace brimsel {
namespace {

using platform::EntryKind;
using platform::EntryNeed;
using platform::isDotEntry;
using platform::Attribute::Directory;

// Only an entry that can be a plain folder may count; a file or a link is ruled out before its
// attributes are read.
bool mayBeFolder(EntryKind kind)
{
    return kind == EntryKind::Folder || kind == EntryKind::Unknown;
}

// What a listing is asked for. The entries that can count are decisive, with or without an
// observer, so that a scan that reports ends exactly where one that does not would. An observer
// is shown everything else too, hidden and system entries included, as far as it can be read.
struct ListingRequest {
    platform::AttributeSet requested;
    platform::EntrySieve sieve;
};

ListingRequest requestFor(const ScanObserver* observer, std::function<bool(std::string_view, EntryKind)> counts)
{
    if (!observer)
        return {Directory, [counts](std::string_view name, EntryKind kind) {
                    return counts(name, kind) ? EntryNeed::Decisive : EntryNeed::None;
                }};
    return {Directory | platform::SpecialAttributes, [counts](std::string_view name, EntryKind kind) {
                if (isDotEntry(name))
                    return EntryNeed::None;
                return counts(name, kind) ? EntryNeed::Decisive : EntryNeed::Shown;
            }};
}

// Whether a delivered entry decides anything. With an observer the listing also delivers the
// hidden and system entries that a plain scan's listing passes over.
bool decides(const platform::DirEntry& entry)
{
    return entry.need == EntryNeed::Decisive && platform::deliveredFor(entry.attributes, Directory);
}

} // namespace

std::int32_t CountDiscFolders(const platform::OpenFolder& destination, std::string_view album, ScanObserver* observer,
                              std::optional<ListingFailure>* failure)
{
    const ListingRequest request = requestFor(
        observer, [](std::string_view name, EntryKind kind) { return mayBeFolder(kind) && isDiscFolderName(name); });
    const platform::ListingStart start = destination.listFolder(album, request.requested, request.sieve);
    std::int32_t count = 0;
    ListingFailure broken{std::string(album), start.error, {}};
    if (start.listing) {
        platform::DirEntry entry;
        while (start.listing->next(entry)) {
            if (observer)
                observer->albumEntry(album, entry);
            if (decides(entry) && isDiscFolder(entry))
                ++count;
        }
        broken.error = start.listing->error();
        broken.entry = start.listing->failedEntry();
    }
    if (broken.error == 0)
        return count;
    if (observer)
        observer->listingFailed(broken);
    // An album folder that was listed a moment ago and cannot be read whole now, for whatever
    // reason, counts nothing that can be trusted.
    if (failure)
        *failure = broken;
    return 0;
}

void SortAlbums(AlbumTable& table)
{
    const std::int32_t last = table.albumCount();
    for (std::int32_t i = 2; i < last; ++i)
        for (std::int32_t j = i + 1; j <= last; ++j)
            if (compareSortKeys(table.slot(i).name(), table.slot(j).name()) > 0)
                table.exchange(i, j);
}

ScanResult ScanAlbums(const platform::OpenFolder& destination, const platform::AnsiCodec& codec, AlbumTable& table,
                      ScanObserver* observer)
{
    // Past the table's last slot nothing more is stored, so nothing more decides: a scan
    // without an observer stops there, and one with an observer only shows the rest.
    bool full = false;
    const ListingRequest request = requestFor(observer, [&full](std::string_view name, EntryKind kind) {
        return !full && mayBeFolder(kind) && !isDotEntry(name);
    });
    const platform::ListingStart start = destination.list(request.requested, request.sieve);
    ScanResult result;
    if (!start.listing) {
        const ListingFailure unlisted{{}, start.error, {}};
        if (observer)
            observer->listingFailed(unlisted);
        result.failure = unlisted;
        return result;
    }

    platform::DirEntry entry;
    while (start.listing->next(entry)) {
        if (isDotEntry(entry.name))
            continue;
        if (observer)
            observer->destinationEntry(entry);
        if (!decides(entry) || !isAlbumFolder(entry))
            continue;
        if (table.albumCount() == AlbumTable::Slots) {
            result.overflow = true;
            full = true;
            if (observer)
                continue;
            break;
        }
        // The record stores the converted name; the folder itself is opened by its own name.
        table.appendAlbum(storedAlbumName(codec, entry.name).bytes,
                          CountDiscFolders(destination, entry.name, observer, &result.failure));
        // A disk that fails ends the scan: what it would go on to read cannot be trusted either.
        if (result.failure)
            return result;
    }
    if (const int error = start.listing->error(); error != 0 && !full) {
        const ListingFailure broken{{}, error, start.listing->failedEntry()};
        if (observer)
            observer->listingFailed(broken);
        result.failure = broken;
        return result;
    }
    SortAlbums(table);
    return result;
}

} // namespace brimsel
