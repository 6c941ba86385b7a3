#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace brimsel::ui {

/// The program's own pictures, drawn as XPM in ui/pictures.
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
};

/// `image` with every pixel of its bottom-left pixel's colour made transparent, the rule the
/// pictures are drawn for.
QImage withTransparentCorner(const QImage& image);

/// The whole picture as drawn, with its transparent colour applied.
QImage pictureImage(Picture which);

/// A 16 x 16 picture ready to draw (the folder list's and drive selector's icons).
QPixmap picture(Picture which);

/// A button's icon: the picture's first 16 x 16 image for the normal state and, where the
/// picture holds a second one beside it, that image for the disabled state.
QIcon buttonIcon(Picture which);

} // namespace brimsel::ui
