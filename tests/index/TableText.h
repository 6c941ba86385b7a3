#pragma once

#include "index/AlbumTable.h"

#include <string>

namespace brimsel::test {

/// The album records 2 to AlbumCount as "name:count" joined by "|", for compact expectations.
inline std::string albumsOf(const AlbumTable& table)
{
    std::string text;
    for (std::int32_t slot = 2; slot <= table.albumCount(); ++slot) {
        if (!text.empty())
            text += '|';
        text += std::string(table.slot(slot).name()) + ':' + std::to_string(table.slot(slot).count());
    }
    return text;
}

} // namespace brimsel::test
