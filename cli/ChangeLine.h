#pragma once

#include <string>

namespace brimsel {
class AlbumTable;
struct IndexFile;
} // namespace brimsel

namespace brimsel::cli {

/// The line told before replacing the index `existing` with `table`, e.g.
/// "ALBUMS.INF esistente: 3 album nuovi, 1 rimosso, 2 con un numero di CD diverso."
std::string changeLine(const IndexFile& existing, const AlbumTable& table);

} // namespace brimsel::cli
