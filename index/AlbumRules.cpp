#include "AlbumRules.h"

#include "AlbumRecord.h"
#include "platform/AnsiCodec.h"

#include <algorithm>

namespace brimsel {
namespace {

using platform::Attribute::Directory;

unsigned char asciiUpper(unsigned char byte)
{
    return (byte >= 'a' && byte <= 'z') ? static_cast<unsigned char>(byte - 'a' + 'A') : byte;
}

} // namespace

bool isAlbumFolder(const platform::DirEntry& entry)
{
    return entry.attributes == Directory && !platform::isDotEntry(entry.name);
}

bool isDiscFolder(const platform::DirEntry& entry)
{
    return entry.attributes == Directory && isDiscFolderName(entry.name);
}

int discNumber(std::string_view name)
{
    const bool disc = name.size() == 3 && asciiUpper(static_cast<unsigned char>(name[0])) == 'C'
        && asciiUpper(static_cast<unsigned char>(name[1])) == 'D' && name[2] >= '1' && name[2] <= '4';
    return disc ? name[2] - '0' : 0;
}

bool isDiscFolderName(std::string_view name)
{
    return discNumber(name) != 0;
}

StoredName storedAlbumName(const platform::AnsiCodec& codec, std::string_view folderName)
{
    StoredName stored;
    stored.bytes = codec.toAnsi(folderName);
    // The conversion puts a "?" for every character the code page lacks, and changes nothing
    // else that could add one.
    stored.substituted = std::count(stored.bytes.begin(), stored.bytes.end(), '?')
        > std::count(folderName.begin(), folderName.end(), '?');
    stored.cut = stored.bytes.size() > TAlbumRecord::NameCapacity;
    if (stored.cut)
        stored.bytes.resize(TAlbumRecord::NameCapacity);
    return stored;
}

int compareSortKeys(std::string_view first, std::string_view second)
{
    const std::size_t common = std::min(first.size(), second.size());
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

} // namespace brimsel
