#include "IndexBuildCommand.h"

#include "CollectionScan.h"
#include "Messages.h"
#include "Title.h"
#include "platform/AnsiCodec.h"
#include "platform/FileSystem.h"

namespace brimsel {
namespace {

// An index, read from the folder being built, for what replacing it would change.
IndexFile existingIndex(const platform::OpenFolder& destination)
{
    return readIndexFile(destination, IndexBuildCommand::IndexFileName, platform::FollowLink::No);
}

} // namespace

IndexBuildCommand::IndexBuildCommand(platform::FileSystem& fs, const platform::AnsiCodec& codec)
    : fs_(fs), codec_(codec)
{
}

BuildResult IndexBuildCommand::refuse(CommandFrontEnd& frontEnd, std::string_view message)
{
    frontEnd.showMessage(message, MessageKind::Error, MessageButtons::Ok);
    return BuildResult{BuildOutcome::Refused, {}};
}

void IndexBuildCommand::storeTitle(const BuildRequest& request)
{
    const std::string title = request.hasTitle ? codec_.toAnsi(request.title) : std::string();
    // The title is stored as typed, blanks and all, but only when it is more than blanks.
    table_.resetToTitle(title, !isBlankTitle(title));
}

std::optional<BuildResult> IndexBuildCommand::openDestination(const BuildRequest& request, CommandFrontEnd& frontEnd,
                                                              std::unique_ptr<platform::OpenFolder>& destination)
{
    // The folder is tested and held by one opening: everything after reads and writes that
    // one folder, whatever its path comes to name meanwhile.
    if (!request.destination.empty())
        destination = fs_.openFolder(request.destination);
    if (!destination)
        return refuse(frontEnd, messages::WrongDirectory);
    return std::nullopt;
}

std::optional<BuildResult> IndexBuildCommand::scan(const platform::OpenFolder& destination, CommandFrontEnd& frontEnd,
                                                   ScanObserver* observer)
{
    const ScanResult scan = ScanAlbums(destination, codec_, table_, observer);
    // A folder read only in part would make an index that silently lacks albums.
    if (scan.failure)
        return BuildResult{BuildOutcome::IoFailed, fs_.describeError(scan.failure->error)};
    // A folder moved away or replaced while it was read: an index written there would not be
    // the index of the folder that the user named.
    if (const int moved = destination.placeError()) {
        if (observer)
            observer->listingFailed(ListingFailure{{}, moved, {}});
        return BuildResult{BuildOutcome::IoFailed, fs_.describeError(moved)};
    }
    if (scan.overflow)
        return refuse(frontEnd, messages::TooManyAlbums);
    return std::nullopt;
}

std::optional<BuildResult> IndexBuildCommand::prepare(const BuildRequest& request, CommandFrontEnd& frontEnd,
                                                      ScanObserver* observer,
                                                      std::unique_ptr<platform::OpenFolder>& destination)
{
    if (std::optional<BuildResult> ended = openDestination(request, frontEnd, destination))
        return ended;
    storeTitle(request);
    if (std::optional<BuildResult> ended = scan(*destination, frontEnd, observer))
        return ended;
    const std::int64_t needed = std::int64_t{table_.albumCount()} * sizeof(TAlbumRecord);
    if (destination->freeSpace() < needed)
        return refuse(frontEnd, messages::NoSpace);
    return std::nullopt;
}

bool IndexBuildCommand::mayReplace(CommandFrontEnd& frontEnd, const platform::OpenFolder& destination,
                                   const std::string& indexPath) const
{
    const IndexFile existing = existingIndex(destination);
    const ReplaceQuestion question{messages::ReplaceExisting, indexPath, existing, table_};
    return frontEnd.askToReplace(question) == MessageAnswer::Yes;
}

BuildResult IndexBuildCommand::run(const BuildRequest& request, CommandFrontEnd& frontEnd, ScanObserver* observer)
{
    std::unique_ptr<platform::OpenFolder> destination;
    if (std::optional<BuildResult> ended = prepare(request, frontEnd, observer, destination))
        return *ended;

    const std::string indexPath = fs_.join(request.destination, IndexFileName);
    // A disk that cannot tell whether the index is there ends the build: taking it for absent
    // would replace it without the question.
    const platform::Existence existing = destination->fileExists(IndexFileName);
    if (existing.failure)
        return BuildResult{BuildOutcome::IoFailed, *existing.failure};
    if (existing.exists && !mayReplace(frontEnd, *destination, indexPath))
        return BuildResult{BuildOutcome::Kept, {}};
    return write(frontEnd, *destination, indexPath, existing.exists ? platform::Replace::Yes : platform::Replace::No);
}

BuildResult IndexBuildCommand::write(CommandFrontEnd& frontEnd, platform::OpenFolder& destination,
                                     const std::string& indexPath, platform::Replace replace)
{
    platform::WriteResult written = destination.writeFile(IndexFileName, table_.fileImage(), replace);
    // Another program wrote an index since there was none: the question, as if it had been there.
    if (written.status == platform::WriteStatus::Exists) {
        if (!mayReplace(frontEnd, destination, indexPath))
            return BuildResult{BuildOutcome::Kept, {}};
        written = destination.writeFile(IndexFileName, table_.fileImage(), platform::Replace::Yes);
    }
    switch (written.status) {
    case platform::WriteStatus::CannotCreate: {
        // The system's reason, where there is one, for a front end that can say more than the
        // message.
        BuildResult refused = refuse(frontEnd, messages::CannotCreate);
        refused.error = written.error;
        return refused;
    }
    case platform::WriteStatus::Failed: return BuildResult{BuildOutcome::IoFailed, written.error};
    // Replacing was asked for: nothing can stand in its way but the rules above.
    case platform::WriteStatus::Exists: return refuse(frontEnd, messages::CannotCreate);
    case platform::WriteStatus::Written: break;
    }
    frontEnd.showWritten(messages::Created);
    return BuildResult{};
}

DryRunResult IndexBuildCommand::dryRun(const BuildRequest& request, CommandFrontEnd& frontEnd, ScanObserver* observer)
{
    DryRunResult result;
    std::unique_ptr<platform::OpenFolder> destination;
    if (const std::optional<BuildResult> ended = prepare(request, frontEnd, observer, destination)) {
        if (ended->outcome == BuildOutcome::IoFailed)
            result.failure = ended->error;
        return result;
    }
    result.indexPath = fs_.join(request.destination, IndexFileName);
    const platform::Existence existing = destination->fileExists(IndexFileName);
    if (existing.failure) {
        result.failure = existing.failure;
        result.failedAt = result.indexPath;
        return result;
    }
    result.wouldWrite = true;
    result.wouldReplace = existing.exists;
    if (existing.exists)
        result.existing = existingIndex(*destination);
    result.refusal = destination->refusalToWrite(IndexFileName);
    return result;
}

CheckResult IndexBuildCommand::check(const BuildRequest& request, CheckedTitle title, CommandFrontEnd& frontEnd,
                                     ScanObserver* observer)
{
    CheckResult result;
    std::unique_ptr<platform::OpenFolder> destination;
    if (openDestination(request, frontEnd, destination))
        return result;
    result.indexPath = fs_.join(request.destination, IndexFileName);
    const platform::Existence existing = destination->fileExists(IndexFileName);
    if (existing.failure) {
        result.failure = existing.failure;
        return result;
    }
    if (existing.exists)
        result.existing = existingIndex(*destination);
    const IndexContents& onDisk = result.existing.contents;
    if (title == CheckedTitle::OnDisk && result.existing.wellFormed())
        table_.resetToTitle(onDisk.title, onDisk.hasTitle);
    else
        storeTitle(request);
    if (const std::optional<BuildResult> ended = scan(*destination, frontEnd, observer)) {
        if (ended->outcome == BuildOutcome::IoFailed)
            result.failure = ended->error;
        return result;
    }
    if (!existing.exists) {
        result.verdict = CheckVerdict::NoIndex;
        return result;
    }
    if (result.existing.wellFormed())
        result.differences = differingRecords(onDisk, table_);
    const bool agrees = result.existing.wellFormed() && result.differences.empty();
    result.verdict = agrees ? CheckVerdict::Agrees : CheckVerdict::Differs;
    return result;
}

} // namespace brimsel
