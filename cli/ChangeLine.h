#pragma once

#include <string>

namespace brimsel {
class AlbumTable;
struct IndexFile;
namespace platform {
class AnsiCodec;
} // namespace platform
} // namespace brimsel

namespace brimsel::cli {

/// The line told before replacing the index `existing` with `table`, e.g.
/// "ALBUMS.INF esistente: 3 album nuovi, 1 rimosso, 2 con un numero di CD diverso.", titles
/// shown printable().
std::string changeLine(const IndexFile& existing, const AlbumTable& table, const platform::AnsiCodec& codec);

} // namespace brimsel::cli
