/*
 * Pairs the albums of a new table with those of an existing index by stored name and words the
 * difference as one line. compareWithIndex uses up the old disc counts as it finds partners for
 * the new records, so whatever is left over was removed. changeLine calls it only for an index
 * that was readable and has no defect.
 */
#include "IndexChange.h"

#include "CliTexts.h"
#include "IndexFile.h"
#include "index/AlbumTable.h"

#include <map>
#include <vector>

namespace brimsel::cli {
namespace {

// Disc counts by stored name; a name stored twice (names that only the code page conversion
// made equal) keeps both counts.
using CountsByName = std::map<std::string, std::vector<std::int32_t>>;

// Only 1 takes the singular; 0 takes the plural.
std::string counted(int number, std::string_view one, std::string_view many)
{
    return std::to_string(number) + " " + std::string(number == 1 ? one : many);
}

} // namespace

IndexChange compareWithIndex(const IndexContents& existing, const AlbumTable& table)
{
    CountsByName before;
    for (const IndexContents::Album& album : existing.albums)
        before[album.name].push_back(album.discFolders);

    IndexChange change;
    for (std::int32_t slot = 2; slot <= table.albumCount(); ++slot) {
        const auto found = before.find(std::string(table.slot(slot).name()));
        // An emptied list means that each old album of this name already has its partner, so a
        // further one counts as added.
        if (found == before.end() || found->second.empty()) {
            ++change.added;
            continue;
        }
        if (found->second.back() != table.slot(slot).count())
            ++change.recounted;
        found->second.pop_back();
    }
    // With A 2 and B 1 on disk, and A 3 and C 1 in the table, the result is 1 recounted (A), 1
    // added (C) and 1 removed (B).
    for (const auto& [name, counts] : before)
        change.removed += static_cast<int>(counts.size());
    return change;
}

std::string changeLine(const IndexFile& existing, const AlbumTable& table)
{
    std::string line(texts::ExistingIndex);
    if (!existing.readable)
        return line + std::string(texts::ExistingUnreadable);
    if (existing.defect != IndexDefect::None)
        return line + std::string(texts::ExistingMalformed) + std::string(defectText(existing.defect)) + ".";
    const IndexChange change = compareWithIndex(existing.contents, table);
    return line + counted(change.added, texts::NewAlbum, texts::NewAlbums) + ", "
        + counted(change.removed, texts::RemovedAlbum, texts::RemovedAlbums) + ", " + std::to_string(change.recounted)
        + " " + std::string(texts::OtherDiscCount) + ".";
}

} // namespace brimsel::cli
