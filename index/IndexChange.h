#pragma once

namespace brimsel {

class AlbumTable;
struct IndexContents;

/// How the albums of a new table differ from those of an existing index, by stored name.
struct IndexChange {
    int added = 0;
    int removed = 0;
    int recounted = 0; ///< in both, with another number of disc folders
};

IndexChange compareWithIndex(const IndexContents& existing, const AlbumTable& table);

} // namespace brimsel
