#include "IndexChange.h"

#include "AlbumTable.h"
#include "IndexFileReader.h"

#include <map>
#include <string>
#include <vector>

namespace brimsel {

IndexChange compareWithIndex(const IndexContents& existing, const AlbumTable& table)
{
    // Disc counts by stored name; a name stored twice (names that only the code page
    // conversion made equal) keeps both counts.
    std::map<std::string, std::vector<std::int32_t>, std::less<>> before;
    for (const IndexContents::Album& album : existing.albums)
        before[album.name].push_back(album.discFolders);

    IndexChange change;
    for (std::int32_t slot = 2; slot <= table.albumCount(); ++slot) {
        const auto found = before.find(table.slot(slot).name());
        if (found == before.end() || found->second.empty()) {
            ++change.added;
            continue;
        }
        if (found->second.back() != table.slot(slot).count())
            ++change.recounted;
        found->second.pop_back();
    }
    for (const auto& [name, counts] : before)
        change.removed += static_cast<int>(counts.size());
    return change;
}

} // namespace brimsel
