#pragma once

#include <iosfwd>

namespace brimsel {
class AlbumTable;
class BuildReport;
struct DryRunResult;
namespace platform {
class AnsiCodec;
class FileSystem;
} // namespace platform
} // namespace brimsel

namespace brimsel::cli {

/// Prints what a dry run found: the records exactly as they would be stored, marked where the
/// code page or the 255-byte cut changed a name or two names sort as one; what was left out and
/// why; the album folders that would not fit; and what the write would do.
void printDryRun(std::ostream& out, const DryRunResult& result, const AlbumTable& table, const BuildReport& report,
                 const platform::FileSystem& fs, const platform::AnsiCodec& codec);

} // namespace brimsel::cli
