#pragma once

// The destination folder dialog's rules: what its folder list shows, what its drive selector
// offers and remembers, and what closing the dialog hands back. Paths are the file layer's
// strings, in the form of the process's current directory on the system they come from.
#include "platform/Volumes.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brimsel::platform {
class FileSystem;
}

namespace brimsel::forms {

/// How a system writes paths: POSIX ("/a/b", root "/") or Windows ("c:\a\b", root "c:\",
/// shares "\\server\share").
enum class PathStyle { Posix, Windows };

/// The style of the system being built for.
#ifdef _WIN32
constexpr PathStyle NativePathStyle = PathStyle::Windows;
#else
constexpr PathStyle NativePathStyle = PathStyle::Posix;
#endif

/// One line of the folder list.
struct FolderItem {
    enum class Role { Chain, Shown, Subfolder };
    std::string text; ///< what the line shows: the folder's own name, or the root as written
    std::string path; ///< the folder it opens
    int level = 0;    ///< how far it is indented
    Role role = Role::Chain;
};

/// The folders from the root down to `shown` (each one step further in), then `shown` itself,
/// then `subfolders` of it, one step further in than `shown`.
std::vector<FolderItem> folderListItems(std::string_view shown, const std::vector<std::string>& subfolders,
                                        PathStyle style = NativePathStyle);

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
std::string handedBackFolder(std::string_view shown, PathStyle style = NativePathStyle);

/// The drive selector's text for a volume: its root (a drive in lower case and without its
/// backslash, "c:"), then its label in brackets (fixed disks, CDs and RAM disks) or its share's
/// name (network volumes), in the case of the letter.
std::string volumeCaption(const platform::Volume& volume, PathStyle style = NativePathStyle);

/// The index of the volume that holds `path`: the one with the longest root that `path` lies
/// in (drive letters without regard to case); -1 when none does.
int volumeIndexOf(const std::vector<platform::Volume>& volumes, std::string_view path,
                  PathStyle style = NativePathStyle);

/// The folder last shown on each volume while the program runs, so that choosing a volume
/// again goes back there. A program keeps one for all its dialogs.
class LastFolders {
public:
    /// Remembers `folder` as the last one shown on the volume whose root is `root`; an empty
    /// folder is never remembered.
    void remember(const std::string& root, const std::string& folder);
    /// Where choosing the volume `root` goes: its last folder, or its root.
    std::string folderFor(const std::string& root) const;

private:
    std::map<std::string, std::string> folders_;
};

} // namespace brimsel::forms
