#pragma once

// The folder a window is given from outside, as the file managers give it: on the window's
// command line, or dropped on it. A folder is taken as it is and a file for the folder that
// holds it, so that a user who starts the program on a track or drops one gets its album's
// folder.
#include "platform/Paths.h"

#include <optional>
#include <string>
#include <vector>

namespace brimsel::platform {
class FileSystem;
}

namespace brimsel::forms {

/// The destination a window starts with for its command line's `arguments` (its own name left
/// out): the first argument alone, the rest ignored; a folder as it is, a file's folder, and a
/// path that names nothing as it stands (the build then says that it names no folder).
/// Nothing without an argument.
std::optional<std::string> startingDestination(const platform::FileSystem& fs,
                                               const std::vector<std::string>& arguments,
                                               platform::PathStyle style = platform::NativePathStyle);

/// What a drop of the local paths `paths` gives: the first folder among them, else the folder
/// of the first file. Nothing when none is a folder or a file, and a window then refuses the
/// drop.
std::optional<std::string> droppedDestination(const platform::FileSystem& fs, const std::vector<std::string>& paths,
                                              platform::PathStyle style = platform::NativePathStyle);

} // namespace brimsel::forms
