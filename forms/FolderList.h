#pragma once

// What the folder dialog's list shows, and what closing the dialog hands back.
#include "Pictures.h"
#include "platform/FileSystem.h"
#include "platform/Paths.h"

#include <string>
#include <string_view>
#include <vector>

namespace brimsel::forms {

/// One line of the folder list.
struct FolderItem {
    enum class Role { Chain, Shown, Subfolder };
    std::string text; ///< what the line shows: the folder's own name, or the root as written
    std::string path; ///< the folder it opens
    int level = 0;    ///< how far it is indented
    Role role = Role::Chain;
};

/// The picture a line of `role` shows: an open folder on the way down from the root, the open
/// folder with a sheet in it for the folder shown, a closed one for a subfolder.
Picture folderPicture(FolderItem::Role role);

/// The folders from the root down to `shown` (each one step further in), then `shown` itself,
/// then `subfolders` of it, one step further in than `shown`.
std::vector<FolderItem> folderListItems(std::string_view shown, const std::vector<std::string>& subfolders,
                                        platform::PathStyle style = platform::NativePathStyle);

/// The subfolders that the list shows for `folder`: entries with the directory bit that are
/// neither hidden nor system folders, nor "." and "..", sorted by name without regard to
/// letter case. Nothing when the folder cannot be listed.
std::vector<std::string> subfoldersOf(const platform::FileSystem& fs, std::string_view folder);

/// Orders names as the list does: without regard to letter case (ASCII and Latin-1 letters),
/// names that differ only in case by their bytes.
bool folderNameLess(std::string_view first, std::string_view second);

/// The folder that the dialog hands back for the folder it shows: the path with one trailing
/// separator removed, so that a drive's root comes back as "c:". The POSIX root "/" stays as
/// it is, since removing its only character would leave no path at all.
std::string handedBackFolder(std::string_view shown, platform::PathStyle style = platform::NativePathStyle);

} // namespace brimsel::forms
