#pragma once

#include <string>

namespace brimsel {
class AlbumTable;
struct IndexContents;
namespace platform {
class AnsiCodec;
}
} // namespace brimsel

namespace brimsel::cli {

struct IndexFile;

/// How the albums of a new table differ from those of an existing index, by stored name.
struct IndexChange {
    int added = 0;
    int removed = 0;
    int recounted = 0; ///< in both, with another number of disc folders
};

IndexChange compareWithIndex(const IndexContents& existing, const AlbumTable& table);

/// The line told before replacing the index `existing` with `table`, e.g.
/// "ALBUMS.INF esistente: 3 album nuovi, 1 rimosso, 2 con un numero di CD diverso."
std::string changeLine(const IndexFile& existing, const AlbumTable& table);

} // namespace brimsel::cli
