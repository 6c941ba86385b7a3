#include "AlbumTable.h"

#include <utility>

namespace brimsel {

void AlbumTable::resetToTitle(std::string_view title, bool hasTitle)
{
    AlbumCount = 1;
    TAlbumRecord& record = Albums[0];
    record.storeName(hasTitle ? title : std::string_view{});
    record.setCount(hasTitle ? 1 : 0);
}

bool AlbumTable::appendAlbum(std::string_view name, std::int32_t discFolders)
{
    if (AlbumCount >= Slots)
        return false;
    TAlbumRecord& record = Albums[static_cast<std::size_t>(AlbumCount)];
    ++AlbumCount;
    record.storeName(name);
    record.setCount(discFolders);
    return true;
}

void AlbumTable::exchange(std::int32_t first, std::int32_t second)
{
    std::swap(Albums.at(first - 1), Albums.at(second - 1));
}

std::string AlbumTable::fileImage() const
{
    std::string image;
    image.reserve(static_cast<std::size_t>(AlbumCount) * sizeof(TAlbumRecord));
    for (std::int32_t number = 1; number <= AlbumCount; ++number)
        image += slot(number).bytes();
    return image;
}

} // namespace brimsel
