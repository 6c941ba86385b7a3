#pragma once

// Whether an ALBUMS.INF on disk is the one a build would write now, as the player reads it:
// the number of records, and each record's name (its length and its bytes) and count. The
// bytes after a name are not compared: an index written after another build in the same
// program carries what the longer names of that build left there, which no reader looks at.
#include "IndexFileReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brimsel {

class AlbumTable;

/// One record that differs: its number (1 for the title record), and what it holds on disk and
/// in the table, where it is there.
struct RecordDifference {
    struct Record {
        std::string name; ///< in the index's code page
        std::int32_t count = 0;
    };
    std::int32_t number = 0;
    std::optional<Record> onDisk;
    std::optional<Record> now;
};

/// The records of `table` that the well-formed index `onDisk` holds otherwise, in order; none
/// when they agree.
std::vector<RecordDifference> differingRecords(const IndexContents& onDisk, const AlbumTable& table);

} // namespace brimsel
