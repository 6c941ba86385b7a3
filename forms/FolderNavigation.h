#pragma once

// What the folder dialog's list and drive selector do with the disk, with no toolkit: the
// folder shown, the moves between folders and volumes through the process's current directory,
// and the volume the selector shows. A window draws what this holds and reports its failures.
#include "forms/DriveSelector.h"
#include "forms/FolderList.h"
#include "forms/LastFolders.h"
#include "forms/NearestFolder.h"
#include "platform/IoError.h"

#include <cstddef>
#include <string>
#include <vector>

namespace brimsel::forms {

class FolderNavigation {
public:
    /// How a move ended: the list went to another folder; nothing changed (the folder opened is
    /// the one shown, or the volume chosen is the list's own); or the system refused, and the
    /// list, the shown folder and the current directory stay as they were.
    enum class Outcome { Moved, Unchanged, Failed };
    struct Move {
        Outcome outcome = Outcome::Unchanged;
        platform::IoError error; ///< set when the move failed: the system's reason
    };

    /// Starts at the folder a new dialog opens at (openingFolder()); reads no folder listing
    /// and no volume until load().
    FolderNavigation(platform::FileSystem& fs, LastFolders& lastFolders,
                     platform::PathStyle style = platform::NativePathStyle);

    /// Reads the volumes and the shown folder's subfolders: what showing the dialog does first.
    void load();
    bool loaded() const { return loaded_; }

    /// The folder the list shows, in the form of the process's current directory.
    const std::string& directory() const { return directory_; }
    /// The list's lines, from the root down to the shown folder, then its subfolders.
    const std::vector<FolderItem>& items() const { return items_; }
    /// The line of the shown folder; -1 before load().
    int shownItem() const;
    const std::vector<platform::Volume>& volumes() const { return volumes_; }
    /// The volume the selector shows: the list's own, or after a failed change the one chosen;
    /// -1 for none (a share without a drive letter).
    int selectedVolume() const { return selectedVolume_; }

    /// Opens the folder `path`, making it the process's current directory.
    Move open(const std::string& path);
    /// Opens the folder of line `index` of the list (the chain moves up, a subfolder down).
    Move openItem(std::size_t index);
    /// Chooses volume `index` in the selector: the list goes to the folder last shown on it, or
    /// its root. The selector shows the chosen volume even when the list cannot go there.
    Move chooseVolume(int index);

private:
    void showReached(std::string reached);

    platform::FileSystem& fs_;
    LastFolders& lastFolders_;
    platform::PathStyle style_;
    std::string directory_;
    std::vector<FolderItem> items_;
    std::vector<platform::Volume> volumes_;
    int selectedVolume_ = -1;
    bool loaded_ = false;
};

} // namespace brimsel::forms
