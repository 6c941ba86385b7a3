#include "FolderNavigation.h"

#include "platform/FileSystem.h"

namespace brimsel::forms {

FolderNavigation::FolderNavigation(platform::FileSystem& fs, LastFolders& lastFolders, platform::PathStyle style)
    : fs_(fs), lastFolders_(lastFolders), style_(style), directory_(openingFolder(fs, lastFolders.lastShown(), style))
{
}

void FolderNavigation::load()
{
    volumes_ = fs_.volumes();
    showReached(directory_);
    loaded_ = true;
}

int FolderNavigation::shownItem() const
{
    for (std::size_t index = 0; index < items_.size(); ++index)
        if (items_[index].role == FolderItem::Role::Shown)
            return static_cast<int>(index);
    return -1;
}

FolderNavigation::Move FolderNavigation::open(const std::string& path)
{
    if (std::optional<platform::IoError> refused = fs_.changeDirectory(path))
        return Move{Outcome::Failed, std::move(*refused)};
    // The folder as the system now names it, which may differ from the path asked for ("c:"
    // names a drive's current folder, a relative path one below the shown folder).
    std::string reached = fs_.currentDirectory();
    if (reached.empty())
        reached = path;
    if (reached == directory_) {
        // The selector may show a drive chosen in vain; the list's own is right again.
        selectedVolume_ = volumeIndexOf(volumes_, directory_, style_);
        return Move{Outcome::Unchanged, {}};
    }
    showReached(std::move(reached));
    return Move{Outcome::Moved, {}};
}

FolderNavigation::Move FolderNavigation::openItem(std::size_t index)
{
    if (index >= items_.size())
        return Move{Outcome::Unchanged, {}};
    // A copy: a successful move replaces the lines.
    const std::string path = items_[index].path;
    return open(path);
}

FolderNavigation::Move FolderNavigation::chooseVolume(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= volumes_.size())
        return Move{Outcome::Unchanged, {}};
    const int own = volumeIndexOf(volumes_, directory_, style_);
    selectedVolume_ = index;
    if (index == own)
        return Move{Outcome::Unchanged, {}};
    // The folder last shown there may have gone since (deleted, or its stick pulled and put
    // back): the nearest folder above it that is still there, or the root to report why not.
    const std::string& root = volumes_[static_cast<std::size_t>(index)].root;
    return open(nearestFolderOnVolume(fs_, lastFolders_.folderFor(root), root, style_));
}

void FolderNavigation::showReached(std::string reached)
{
    directory_ = std::move(reached);
    items_ = folderListItems(directory_, subfoldersOf(fs_, directory_), style_);
    selectedVolume_ = volumeIndexOf(volumes_, directory_, style_);
    if (selectedVolume_ >= 0)
        lastFolders_.remember(volumes_[static_cast<std::size_t>(selectedVolume_)].root, directory_);
    else
        lastFolders_.rememberShown(directory_);
}

} // namespace brimsel::forms
