#pragma once

#include "AlbumTable.h"
#include "BuildRequest.h"
#include "CommandFrontEnd.h"
#include "IndexComparison.h"
#include "IndexFileReader.h"
#include "platform/FileSystem.h"
#include "platform/IoError.h"

#include <memory>
#include <optional>

namespace brimsel {
class ScanObserver;
namespace platform {
class AnsiCodec;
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
    /// With IoFailed, the error for the standard error report. With Refused on "cannot
    /// create", the system's reason why the folder takes no new file, where there is one (code
    /// 0 otherwise), for a front end that can say more than the message.
    platform::IoError error;
};

/// What a build would do, found without writing or asking anything.
struct DryRunResult {
    /// The build got as far as writing; false when it ended on one of its messages.
    bool wouldWrite = false;
    /// An ALBUMS.INF exists and would be replaced after the question.
    bool wouldReplace = false;
    /// With wouldReplace, the index there as read.
    IndexFile existing;
    std::string indexPath;
    /// The build would end on this error of a failing disk, in the standard error report.
    std::optional<platform::IoError> failure;
    /// The path at which the disk failed, when it was not a folder that the scan read (an
    /// observer of the scan is told of those): the index whose existence could not be told.
    std::string failedAt;
    /// Why the write would be refused, by the file layer's rules: the real build would end on
    /// "cannot create".
    platform::WriteRefusal refusal = platform::WriteRefusal::None;
};

/// How the index on disk compares with the one a build would write now.
enum class CheckVerdict {
    Agrees,  ///< the same, as the player reads it
    Differs, ///< not the same, or not an index that can be compared
    NoIndex, ///< there is no index
    Ended,   ///< the build ended on one of its messages or on `failure`
};

/// Which title a check compares.
enum class CheckedTitle {
    Requested, ///< the one the request asks for, as a build would store it
    OnDisk,    ///< the one the index on disk holds: only its albums are compared
};

struct CheckResult {
    CheckVerdict verdict = CheckVerdict::Ended;
    /// With Ended: the error of a failing disk, for the standard error report; none when the
    /// build ended on one of its messages, which the front end was shown.
    std::optional<platform::IoError> failure;
    std::string indexPath;
    /// The index on disk, where there is one.
    IndexFile existing;
    /// With Differs, the records that differ (none when the index cannot be compared at all).
    std::vector<RecordDifference> differences;
};

/// The index build command and the album table it fills. One instance lives as long as the
/// program, so the table keeps what the last build left in it, as the file format allows.
class IndexBuildCommand {
public:
    static constexpr std::string_view IndexFileName = "ALBUMS.INF";

    IndexBuildCommand(platform::FileSystem& fs, const platform::AnsiCodec& codec);

    /// Checks the destination, builds the table (title record, scan, sort), checks the free
    /// space, asks before replacing an existing index, writes ALBUMS.INF and reports the
    /// outcome through `frontEnd`. An `observer` is shown everything the scan looks at.
    BuildResult run(const BuildRequest& request, CommandFrontEnd& frontEnd, ScanObserver* observer = nullptr);

    /// The same build up to and including the test for an existing index, with the same
    /// messages when it ends early, but without the question and without writing anything.
    DryRunResult dryRun(const BuildRequest& request, CommandFrontEnd& frontEnd, ScanObserver* observer = nullptr);

    /// The same build up to the table, without the free-space test, the question or any write,
    /// compared with the index on disk. With CheckedTitle::OnDisk the table takes the title of
    /// a well-formed index on disk.
    CheckResult check(const BuildRequest& request, CheckedTitle title, CommandFrontEnd& frontEnd,
                      ScanObserver* observer = nullptr);

    const AlbumTable& table() const { return table_; }

private:
    /// The steps before the question: destination, title, scan, free space. Returns how the
    /// build ended, or nothing when it goes on to write into `destination`, the folder it read,
    /// held open.
    std::optional<BuildResult> prepare(const BuildRequest& request, CommandFrontEnd& frontEnd, ScanObserver* observer,
                                       std::unique_ptr<platform::OpenFolder>& destination);
    /// Opens the destination, or tells that it names no folder.
    std::optional<BuildResult> openDestination(const BuildRequest& request, CommandFrontEnd& frontEnd,
                                               std::unique_ptr<platform::OpenFolder>& destination);
    /// The scan into the table, after its title record; how it ended, or nothing when the table
    /// holds the whole folder, which its path still names.
    std::optional<BuildResult> scan(const platform::OpenFolder& destination, CommandFrontEnd& frontEnd,
                                    ScanObserver* observer);
    BuildResult refuse(CommandFrontEnd& frontEnd, std::string_view message);
    bool mayReplace(CommandFrontEnd& frontEnd, const platform::OpenFolder& destination,
                    const std::string& indexPath) const;
    BuildResult write(CommandFrontEnd& frontEnd, platform::OpenFolder& destination, const std::string& indexPath,
                      platform::Replace replace);
    void storeTitle(const BuildRequest& request);

    platform::FileSystem& fs_;
    const platform::AnsiCodec& codec_;
    AlbumTable table_;
};

} // namespace brimsel
