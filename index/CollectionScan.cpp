#include "CollectionScan.h"

#include "platform/AnsiCodec.h"
#include "platform/FileSystem.h"

namespace brimsel {
namespace {

using platform::Attribute::Directory;
using platform::EntryKind;

unsigned char asciiUpper(unsigned char byte)
{
    return (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

// Only an entry that can be a plain folder may count; a file or a link is ruled out before its
// attributes are read.
bool mayBeFolder(EntryKind kind)
{
    return kind == EntryKind::Folder || kind == EntryKind::Unknown;
}

bool isDotEntry(std::string_view name)
{
    return name == "." || name == "..";
}

} // namespace

bool isDiscFolderName(std::string_view name)
{
    return name.size() == 3 && asciiUpper(static_cast<unsigned char>(name[0])) == 'C'
        && asciiUpper(static_cast<unsigned char>(name[1])) == 'D' && name[2] >= '1' && name[2] <= '4';
}

int compareSortKeys(std::string_view first, std::string_view second)
{
    const std::size_t common = first.size() < second.size() ? first.size() : second.size();
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char a = asciiUpper(static_cast<unsigned char>(first[i]));
        const unsigned char b = asciiUpper(static_cast<unsigned char>(second[i]));
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (first.size() == second.size())
        return 0;
    return first.size() < second.size() ? -1 : 1;
}

std::int32_t CountDiscFolders(const platform::FileSystem& fs, std::string_view destination,
                              std::string_view album)
{
    const platform::EntrySieve discFolders = [](std::string_view name, EntryKind kind) {
        return mayBeFolder(kind) && isDiscFolderName(name);
    };
    const platform::ListingStart start = fs.list(fs.join(destination, album), Directory, discFolders);
    if (!start.listing)
        return 0;
    std::int32_t count = 0;
    platform::DirEntry entry;
    while (start.listing->next(entry))
        if (entry.attributes == Directory && isDiscFolderName(entry.name))
            ++count;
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

ScanResult ScanAlbums(const platform::FileSystem& fs, const platform::AnsiCodec& codec,
                      std::string_view destination, AlbumTable& table)
{
    const platform::EntrySieve albumFolders = [](std::string_view name, EntryKind kind) {
        return mayBeFolder(kind) && !isDotEntry(name);
    };
    const platform::ListingStart start = fs.list(destination, Directory, albumFolders);
    if (!start.listing)
        return {};

    ScanResult result;
    platform::DirEntry entry;
    while (start.listing->next(entry)) {
        if (entry.attributes != Directory || isDotEntry(entry.name))
            continue;
        if (table.albumCount() == AlbumTable::Slots) {
            result.overflow = true;
            break;
        }
        // The stored name is converted first and then cut to 255 bytes; the folder itself is
        // still opened by its own name.
        table.appendAlbum(codec.toAnsi(entry.name), CountDiscFolders(fs, destination, entry.name));
    }
    SortAlbums(table);
    return result;
}

} // namespace brimsel
