#pragma once

#include <iosfwd>
#include <string>

namespace brimsel::platform {
class AnsiCodec;
}

namespace brimsel::cli {

/// Prints the ALBUMS.INF at `path` readably on `out` (names as UTF-8); a file that cannot be
/// read or is not a well-formed index is reported on `err`. True when the file was printed.
bool listIndex(const std::string& path, const platform::AnsiCodec& codec, std::ostream& out, std::ostream& err);

} // namespace brimsel::cli
