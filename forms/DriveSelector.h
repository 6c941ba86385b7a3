#pragma once

// What the folder dialog's drive selector shows for each volume, and which volume it shows.
#include "Pictures.h"
#include "platform/Paths.h"
#include "platform/Volumes.h"

#include <string>
#include <string_view>
#include <vector>

namespace brimsel::forms {

/// The drive selector's text for a volume: its root (a drive in lower case and without its
/// backslash, "c:"), then its label in brackets (fixed disks, CDs and RAM disks) or its share's
/// name (network volumes), in the case of the letter.
std::string volumeCaption(const platform::Volume& volume, platform::PathStyle style = platform::NativePathStyle);

/// The selector's picture for a volume of `kind`.
Picture drivePicture(platform::VolumeKind kind);

/// The index of the volume that holds `path`: the one with the longest root that `path` lies
/// in (drive letters without regard to case); -1 when none does.
int volumeIndexOf(const std::vector<platform::Volume>& volumes, std::string_view path,
                  platform::PathStyle style = platform::NativePathStyle);

} // namespace brimsel::forms
