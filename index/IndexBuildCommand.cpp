#include "IndexBuildCommand.h"

#include "CollectionScan.h"
#include "Messages.h"
#include "Title.h"
#include "platform/AnsiCodec.h"
#include "platform/FileSystem.h"

namespace brimsel {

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

std::optional<BuildResult> IndexBuildCommand::prepare(const BuildRequest& request, CommandFrontEnd& frontEnd,
                                                      ScanObserver* observer, std::string& indexPath)
{
    const std::string& destination = request.destination;
    if (destination.empty() || !fs_.isFolder(destination))
        return refuse(frontEnd, messages::WrongDirectory);

    storeTitle(request);
    const ScanResult scan = ScanAlbums(fs_, codec_, destination, table_, observer);
    // A folder read only in part would make an index that silently lacks albums.
    if (scan.failure)
        return BuildResult{BuildOutcome::IoFailed, fs_.describeError(scan.failure->error)};
    if (scan.overflow)
        return refuse(frontEnd, messages::TooManyAlbums);

    const std::int64_t needed = std::int64_t{table_.albumCount()} * sizeof(TAlbumRecord);
    if (fs_.freeSpace(destination) < needed)
        return refuse(frontEnd, messages::NoSpace);

    indexPath = fs_.join(destination, IndexFileName);
    return std::nullopt;
}

bool IndexBuildCommand::mayReplace(CommandFrontEnd& frontEnd, const std::string& indexPath) const
{
    return frontEnd.askToReplace(ReplaceQuestion{messages::ReplaceExisting, indexPath, table_}) == MessageAnswer::Yes;
}

BuildResult IndexBuildCommand::run(const BuildRequest& request, CommandFrontEnd& frontEnd, ScanObserver* observer)
{
    std::string indexPath;
    if (std::optional<BuildResult> ended = prepare(request, frontEnd, observer, indexPath))
        return *ended;

    // A disk that cannot tell whether the index is there ends the build: taking it for absent
    // would replace it without the question.
    const platform::Existence existing = fs_.fileExists(indexPath);
    if (existing.failure)
        return BuildResult{BuildOutcome::IoFailed, *existing.failure};
    if (existing.exists && !mayReplace(frontEnd, indexPath))
        return BuildResult{BuildOutcome::Kept, {}};
    return write(frontEnd, indexPath, existing.exists ? platform::Replace::Yes : platform::Replace::No);
}

BuildResult IndexBuildCommand::write(CommandFrontEnd& frontEnd, const std::string& indexPath, platform::Replace replace)
{
    platform::WriteResult written = fs_.writeFile(indexPath, table_.fileImage(), replace);
    // Another program wrote an index since there was none: the question, as if it had been there.
    if (written.status == platform::WriteStatus::Exists) {
        if (!mayReplace(frontEnd, indexPath))
            return BuildResult{BuildOutcome::Kept, {}};
        written = fs_.writeFile(indexPath, table_.fileImage(), platform::Replace::Yes);
    }
    switch (written.status) {
    case platform::WriteStatus::CannotCreate: {
        // The system's reason, where the folder itself takes no new file, for a front end that
        // can say more than the message.
        BuildResult refused = refuse(frontEnd, messages::CannotCreate);
        refused.error = written.error;
        return refused;
    }
    case platform::WriteStatus::Failed: return BuildResult{BuildOutcome::IoFailed, written.error};
    // Replacing was asked for: nothing can stand in its way but the rules above.
    case platform::WriteStatus::Exists: return refuse(frontEnd, messages::CannotCreate);
    case platform::WriteStatus::Written: break;
    }
    frontEnd.showMessage(messages::Created, MessageKind::Information, MessageButtons::Ok);
    return BuildResult{};
}

DryRunResult IndexBuildCommand::dryRun(const BuildRequest& request, CommandFrontEnd& frontEnd, ScanObserver* observer)
{
    DryRunResult result;
    if (const std::optional<BuildResult> ended = prepare(request, frontEnd, observer, result.indexPath)) {
        if (ended->outcome == BuildOutcome::IoFailed)
            result.failure = ended->error;
        return result;
    }
    const platform::Existence existing = fs_.fileExists(result.indexPath);
    if (existing.failure) {
        result.failure = existing.failure;
        result.failedAt = result.indexPath;
        return result;
    }
    result.wouldWrite = true;
    result.wouldReplace = existing.exists;
    result.refusal = fs_.refusalToWrite(result.indexPath);
    return result;
}

} // namespace brimsel
