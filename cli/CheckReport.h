#pragma once

#include <iosfwd>

namespace brimsel {
class AlbumTable;
struct CheckResult;
namespace platform {
class AnsiCodec;
} // namespace platform
} // namespace brimsel

namespace brimsel::cli {

class DirectoryStreams;

/// Tells what a check found: that the index is up to date on standard output; otherwise, on
/// standard error, that there is none, or the line of what replacing it would change and, with
/// `verbose`, each record that differs, as on disk and as it would be written now.
void printCheck(DirectoryStreams& streams, const CheckResult& result, const AlbumTable& table,
                const platform::AnsiCodec& codec, bool verbose);

} // namespace brimsel::cli
