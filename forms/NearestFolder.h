#pragma once

// Where the folder dialog goes when the folder it would show has vanished under the program:
// deleted, or gone with its medium.
#include "platform/Paths.h"

#include <string>
#include <string_view>

namespace brimsel::platform {
class FileSystem;
}

namespace brimsel::forms {

/// `folder` while it is a folder; otherwise the nearest folder above it that still is one, but
/// never above its root. The root is returned even when it is no folder now (a drive without
/// its medium), so that a move there reports why it fails.
std::string nearestFolder(const platform::FileSystem& fs, std::string_view folder,
                          platform::PathStyle style = platform::NativePathStyle);

/// Where choosing the volume whose root is `root` goes when `remembered` is the folder last
/// shown there: that folder, or the nearest folder above it that still exists, but never above
/// the volume's root, which is returned when nothing of it is left (a stick pulled out), so
/// that the move reports why it fails.
std::string nearestFolderOnVolume(const platform::FileSystem& fs, std::string_view remembered, std::string_view root,
                                  platform::PathStyle style = platform::NativePathStyle);

/// Where a new dialog opens: the process's current directory while it is a folder. When it
/// vanished, the current directory moves to the nearest folder above it that still exists and
/// the dialog opens there; that folder is looked for from the current directory where the
/// system still names it, otherwise from `lastShown`, the folder a dialog showed last; failing
/// those, from the volumes' roots and the system's root. Never empty: a dialog always shows,
/// and hands back, some folder.
std::string openingFolder(platform::FileSystem& fs, std::string_view lastShown,
                          platform::PathStyle style = platform::NativePathStyle);

} // namespace brimsel::forms
