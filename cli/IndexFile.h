#pragma once

#include "index/IndexFileReader.h"

#include <string>
#include <string_view>

namespace brimsel::cli {

/// An ALBUMS.INF read from disk.
struct IndexFile {
    bool readable = false;
    IndexDefect defect = IndexDefect::None;
    IndexContents contents;

    bool wellFormed() const { return readable && defect == IndexDefect::None; }
};

/// Reads the index at `path`; a file whose size alone rules it out is not read further.
IndexFile readIndexFile(const std::string& path);

/// Why a file is not a well-formed index, in words.
std::string_view defectText(IndexDefect defect);

} // namespace brimsel::cli
