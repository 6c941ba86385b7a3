#include "IndexBuildCommand.h"

#include "CollectionScan.h"
#include "Messages.h"
#include "platform/AnsiCodec.h"
#include "platform/FileSystem.h"

namespace brimsel {
namespace {

// A title counts only when something other than blanks and control characters is left.
bool isBlank(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) > ' ')
            return false;
    return true;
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

void IndexBuildCommand::storeTitle(const CommandFrontEnd& frontEnd)
{
    const std::string title = frontEnd.hasTitle() ? codec_.toAnsi(frontEnd.title()) : std::string();
    // The title is stored as typed, blanks and all, but only when it is more than blanks.
    const bool hasTitle = !isBlank(title);
    table_.resetToTitle(title, hasTitle);
}

std::optional<BuildResult> IndexBuildCommand::prepare(CommandFrontEnd& frontEnd, ScanObserver* observer,
                                                      std::string& indexPath)
{
    const std::string destination = frontEnd.destination();
    if (destination.empty() || !fs_.isFolder(destination))
        return refuse(frontEnd, messages::WrongDirectory);

    storeTitle(frontEnd);
    if (ScanAlbums(fs_, codec_, destination, table_, observer).overflow)
        return refuse(frontEnd, messages::TooManyAlbums);

    const std::int64_t needed = std::int64_t{table_.albumCount()} * sizeof(TAlbumRecord);
    if (fs_.freeSpace(destination) < needed)
        return refuse(frontEnd, messages::NoSpace);

    indexPath = fs_.join(destination, IndexFileName);
    return std::nullopt;
}

BuildResult IndexBuildCommand::run(CommandFrontEnd& frontEnd, ScanObserver* observer)
{
    std::string indexPath;
    if (std::optional<BuildResult> ended = prepare(frontEnd, observer, indexPath))
        return *ended;

    if (fs_.fileExists(indexPath)
        && frontEnd.showMessage(messages::ReplaceExisting, MessageKind::Warning, MessageButtons::YesNo)
            != MessageAnswer::Yes)
        return BuildResult{BuildOutcome::Kept, {}};

    const platform::WriteResult written = fs_.writeFile(indexPath, table_.fileImage());
    switch (written.status) {
    case platform::WriteStatus::CannotCreate:
        return refuse(frontEnd, messages::CannotCreate);
    case platform::WriteStatus::Failed:
        return BuildResult{BuildOutcome::IoFailed, written.error};
    case platform::WriteStatus::Written:
        break;
    }
    frontEnd.showMessage(messages::Created, MessageKind::Information, MessageButtons::Ok);
    return BuildResult{};
}

DryRunResult IndexBuildCommand::dryRun(CommandFrontEnd& frontEnd, ScanObserver* observer)
{
    DryRunResult result;
    if (prepare(frontEnd, observer, result.indexPath))
        return result;
    result.wouldWrite = true;
    result.wouldReplace = fs_.fileExists(result.indexPath);
    return result;
}

} // namespace brimsel
