#include "Pictures.h"

// Each XPM file is C source declaring one array.
#include "pictures/Book.xpm"
#include "pictures/DriveCdRom.xpm"
#include "pictures/DriveFixed.xpm"
#include "pictures/DriveNetwork.xpm"
#include "pictures/DriveRam.xpm"
#include "pictures/DriveRemovable.xpm"
#include "pictures/Esci.xpm"
#include "pictures/FolderClosed.xpm"
#include "pictures/FolderOpen.xpm"
#include "pictures/FolderShown.xpm"
#include "pictures/FolderTree.xpm"
#include "pictures/Tick.xpm"

namespace brimsel::ui {
namespace {

constexpr int ImageSize = 16;

const char* const* xpmOf(Picture which)
{
    switch (which) {
    case Picture::Esci: return Esci_xpm;
    case Picture::FolderTree: return FolderTree_xpm;
    case Picture::Book: return Book_xpm;
    case Picture::Tick: return Tick_xpm;
    case Picture::FolderClosed: return FolderClosed_xpm;
    case Picture::FolderOpen: return FolderOpen_xpm;
    case Picture::FolderShown: return FolderShown_xpm;
    case Picture::DriveRemovable: return DriveRemovable_xpm;
    case Picture::DriveFixed: return DriveFixed_xpm;
    case Picture::DriveNetwork: return DriveNetwork_xpm;
    case Picture::DriveCdRom: return DriveCdRom_xpm;
    case Picture::DriveRam: break;
    }
    return DriveRam_xpm;
}

} // namespace

QImage withTransparentCorner(const QImage& image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    if (result.isNull())
        return result;
    const QRgb transparent = result.pixel(0, result.height() - 1);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (line[x] == transparent)
                line[x] = qRgba(0, 0, 0, 0);
    }
    return result;
}

QImage pictureImage(Picture which)
{
    return withTransparentCorner(QImage(xpmOf(which)));
}

QPixmap picture(Picture which)
{
    return QPixmap::fromImage(pictureImage(which));
}

QIcon buttonIcon(Picture which)
{
    const QImage whole = pictureImage(which);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(whole.copy(0, 0, ImageSize, ImageSize)), QIcon::Normal);
    if (whole.width() >= 2 * ImageSize)
        icon.addPixmap(QPixmap::fromImage(whole.copy(ImageSize, 0, ImageSize, ImageSize)), QIcon::Disabled);
    return icon;
}

} // namespace brimsel::ui
