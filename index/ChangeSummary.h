#pragma once

// What replacing an existing ALBUMS.INF would change, told before the question by every front
// end.
#include "BuildReport.h"
#include "IndexFileReader.h"

#include <string>
#include <string_view>

namespace brimsel {
class AlbumTable;
namespace platform {
class AnsiCodec;
} // namespace platform

/// What replacing `existing` with `table` would change, as one sentence (UTF-8, ending in a
/// full stop): the albums added, removed and recounted, and the title's change, e.g. "3 album
/// nuovi, 1 rimosso, 2 con un numero di CD diverso; il titolo «Jazz» verrebbe tolto."; "nessuna
/// differenza." when the new index would hold the same; or why the old index cannot be compared
/// ("impossibile leggerlo (…).", "non è un indice valido: ….". Titles go through `show`.
std::string changeSummary(const IndexFile& existing, const AlbumTable& table, const platform::AnsiCodec& codec,
                          const ShowText& show);

/// Why a file is not a well-formed index, in words.
std::string_view defectText(IndexDefect defect);

} // namespace brimsel
