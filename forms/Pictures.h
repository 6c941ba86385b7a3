#pragma once

// The program's own pictures, which both windows draw: XPM files in forms/pictures, compiled in.
#include "XpmPicture.h"

#include <optional>

namespace brimsel::forms {

enum class Picture {
    Esci,           ///< exit button: one 16 x 16 image
    FolderTree,     ///< folder button: normal and disabled 16 x 16 images side by side
    Book,           ///< About button: as above
    Tick,           ///< execute button: as above
    FolderClosed,   ///< folder list: a subfolder of the folder shown
    FolderOpen,     ///< folder list: a folder between the root and the folder shown
    FolderShown,    ///< folder list: the folder shown
    DriveRemovable, ///< drive selector, one per kind of volume
    DriveFixed,
    DriveNetwork,
    DriveCdRom,
    DriveRam,
    AboutIcon, ///< the About dialog's own icon, 32 x 32
};

/// The picture decoded, with its bottom-left pixel's colour made transparent; nothing only if
/// its XPM data were malformed, which the tests rule out for every picture.
std::optional<PixelPicture> pictureOf(Picture which);

} // namespace brimsel::forms
