#pragma once

#include "index/IndexFileReader.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace brimsel::platform {
class AnsiCodec;
class FileSystem;
} // namespace brimsel::platform

namespace brimsel::cli {

/// The line of the title record, as --list and --dry-run print it; the title (UTF-8) is shown
/// printable().
void printTitleLine(std::ostream& out, bool hasTitle, std::string_view title);
/// An album record's disc count and name (UTF-8, shown printable()), without the line's end.
void printAlbumLine(std::ostream& out, std::int32_t discFolders, std::string_view name);

/// Prints the ALBUMS.INF at `path` readably on `out` (names as UTF-8); a file that cannot be
/// read or is not a well-formed index is reported on `err`. True when the file was printed.
bool listIndex(const platform::FileSystem& fs, const std::string& path, const platform::AnsiCodec& codec,
               std::ostream& out, std::ostream& err);

} // namespace brimsel::cli
