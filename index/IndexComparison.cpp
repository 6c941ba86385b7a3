/*
 * Compares an index read from disk with the table, record by record: first the title, then the
 * albums by position. Names are not matched up, so one album inserted near the front makes the
 * shifted records after it differ too.
 */
#include "IndexComparison.h"

#include "AlbumTable.h"

#include <algorithm>

namespace brimsel {
namespace {

using Record = RecordDifference::Record;

bool same(const std::optional<Record>& first, const std::optional<Record>& second)
{
    // A record missing on one side only is a difference.
    if (!first || !second)
        return !first && !second;
    return first->name == second->name && first->count == second->count;
}

} // namespace

std::vector<RecordDifference> differingRecords(const IndexContents& onDisk, const AlbumTable& table)
{
    std::vector<RecordDifference> differences;
    // The title record as the file holds it: the count 1 or 0, and the name as stored.
    const Record diskTitle{onDisk.title, onDisk.hasTitle ? 1 : 0};
    const Record tableTitle{std::string(table.slot(1).name()), table.slot(1).count()};
    if (!same(diskTitle, tableTitle))
        differences.push_back({1, diskTitle, tableTitle});

    // Number of the last record on disk, counting the title as 1: three albums give 4, and record
    // 4 is albums[2]. Running to the longer side reports surplus records, with the other side left
    // empty.
    const auto disk = static_cast<std::int32_t>(onDisk.albums.size()) + 1;
    for (std::int32_t number = 2; number <= std::max(disk, table.albumCount()); ++number) {
        std::optional<Record> was;
        std::optional<Record> is;
        if (number <= disk) {
            const IndexContents::Album& album = onDisk.albums[static_cast<std::size_t>(number - 2)];
            was = Record{album.name, album.discFolders};
        }
        if (number <= table.albumCount())
            is = Record{std::string(table.slot(number).name()), table.slot(number).count()};
        if (!same(was, is))
            differences.push_back({number, was, is});
    }
    return differences;
}

} // namespace brimsel
