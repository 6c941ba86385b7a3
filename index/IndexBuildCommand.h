#pragma once

#include "AlbumTable.h"
#include "CommandFrontEnd.h"
#include "platform/IoError.h"

namespace brimsel {
namespace platform {
class AnsiCodec;
class FileSystem;
} // namespace platform

/// How a run of the command ended.
enum class BuildOutcome {
    Written,  ///< ALBUMS.INF written; the success message was shown
    Refused,  ///< ended on one of the command's error messages
    Kept,     ///< an existing ALBUMS.INF was kept because the answer was not Yes
    IoFailed, ///< writing failed: the front end shows `error` in the standard error report
};

struct BuildResult {
    BuildOutcome outcome = BuildOutcome::Written;
    platform::IoError error;
};

/// The index build command and the album table it fills. One instance lives as long as the
/// program, so the table keeps what the last build left in it, as the file format allows.
class IndexBuildCommand {
public:
    static constexpr std::string_view IndexFileName = "ALBUMS.INF";

    IndexBuildCommand(platform::FileSystem& fs, const platform::AnsiCodec& codec);

    /// Checks the destination, builds the table (title record, scan, sort), checks the free
    /// space, asks before replacing an existing index, writes ALBUMS.INF and reports the
    /// outcome through `frontEnd`.
    BuildResult run(CommandFrontEnd& frontEnd);

    const AlbumTable& table() const { return table_; }

private:
    BuildResult refuse(CommandFrontEnd& frontEnd, std::string_view message);
    void storeTitle(const CommandFrontEnd& frontEnd);

    platform::FileSystem& fs_;
    const platform::AnsiCodec& codec_;
    AlbumTable table_;
};

} // namespace brimsel
