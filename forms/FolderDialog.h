#pragma once

// The destination folder dialog's rules: what its folder list shows, what its drive selector
// offers and remembers, and what closing the dialog hands back. Paths are the file layer's
// strings, in the form of the process's current directory on the system they come from.
#include "platform/FileSystem.h"
#include "platform/Volumes.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

/// Whether `c` separates folders in paths of `style` (Windows takes "/" as well as "\").
bool isPathSeparator(char c, PathStyle style = NativePathStyle);

/// The length of the root that begins `path`: "/" on POSIX; "c:\" (or "c:"), or "\\server\share\"
/// on Windows. 0 for a relative path.
std::size_t pathRootLength(std::string_view path, PathStyle style = NativePathStyle);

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

/// The folder above `path`: the path without its last name, keeping the separator of a root
/// ("/a/b" gives "/a", "/a" gives "/", "c:\a" gives "c:\"). Empty for a root, and for a name
/// with no folder above it.
std::string parentFolderOf(std::string_view path, PathStyle style = NativePathStyle);

/// `folder` while it is a folder; otherwise the nearest folder above it that still is one (the
/// rest vanished: deleted, or gone with their medium), but never above its root. The root is
/// returned even when it is no folder now (a drive without its medium), so that a move there
/// reports why it fails.
std::string nearestFolder(const platform::FileSystem& fs, std::string_view folder, PathStyle style = NativePathStyle);

/// Where choosing the volume whose root is `root` goes when `remembered` is the folder last
/// shown there: that folder, or the nearest folder above it that still exists, but never above
/// the volume's root, which is returned when nothing of it is left (a stick pulled out), so
/// that the move reports why it fails.
std::string nearestFolderOnVolume(const platform::FileSystem& fs, std::string_view remembered, std::string_view root,
                                  PathStyle style = NativePathStyle);

/// Where a new dialog opens: the process's current directory while it is a folder. When it
/// vanished under the program (deleted, or its medium unmounted), the current directory moves
/// to the nearest folder above it that still exists and the dialog opens there; that folder is
/// looked for from the current directory where the system still names it, otherwise from
/// `lastShown`, the folder a dialog showed last; failing those, from the volumes' roots and the
/// system's root. Never empty: a dialog always shows, and hands back, some folder.
std::string openingFolder(platform::FileSystem& fs, std::string_view lastShown, PathStyle style = NativePathStyle);

/// The folder last shown on each volume while the program runs, so that choosing a volume
/// again goes back there, and the folder last shown on any, from which a dialog whose folder
/// vanished finds its way back. A program keeps one for all its dialogs.
class LastFolders {
public:
    /// Remembers `folder` as the last one shown on the volume whose root is `root`; an empty
    /// folder is never remembered.
    void remember(const std::string& root, const std::string& folder);
    /// Where choosing the volume `root` goes: its last folder, or its root.
    std::string folderFor(const std::string& root) const;

    /// Remembers `folder` as the one a dialog showed last, on whatever volume; an empty folder
    /// is never remembered. remember() counts as this too.
    void rememberShown(const std::string& folder);
    /// The folder a dialog showed last; empty before any.
    const std::string& lastShown() const { return lastShown_; }

private:
    std::map<std::string, std::string> folders_;
    std::string lastShown_;
};

} // namespace brimsel::forms
