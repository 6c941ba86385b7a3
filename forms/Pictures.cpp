/*
 * Turns an enumerator into pixels ready to draw. The switch picks a compiled-in XPM array, and
 * decoded() sends it through decodeXpm() and then withTransparentCorner(). Nothing is cached, so
 * each call decodes the picture again.
 */
#include "Pictures.h"

#include <utility>

// Each XPM file is C source declaring one array.
#include "pictures/AboutIcon.xpm"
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

namespace brimsel::forms {
namespace {

// Taking the array by reference lets Count be deduced, so the length decodeXpm() checks against
// cannot differ from the array's own.
template <std::size_t Count>
std::optional<PixelPicture> decoded(const char* const (&lines)[Count])
{
    std::optional<PixelPicture> picture = decodeXpm(lines, Count);
    if (picture)
        picture = withTransparentCorner(std::move(*picture));
    return picture;
}

} // namespace

std::optional<PixelPicture> pictureOf(Picture which)
{
    switch (which) {
    case Picture::Esci: return decoded(Esci_xpm);
    case Picture::FolderTree: return decoded(FolderTree_xpm);
    case Picture::Book: return decoded(Book_xpm);
    case Picture::Tick: return decoded(Tick_xpm);
    case Picture::FolderClosed: return decoded(FolderClosed_xpm);
    case Picture::FolderOpen: return decoded(FolderOpen_xpm);
    case Picture::FolderShown: return decoded(FolderShown_xpm);
    case Picture::DriveRemovable: return decoded(DriveRemovable_xpm);
    case Picture::DriveFixed: return decoded(DriveFixed_xpm);
    case Picture::DriveNetwork: return decoded(DriveNetwork_xpm);
    case Picture::DriveCdRom: return decoded(DriveCdRom_xpm);
    case Picture::DriveRam: return decoded(DriveRam_xpm);
    // Goes on to the return below the switch, which also serves a value outside the enumeration,
    // so no path ends without a result.
    case Picture::AboutIcon: break;
    }
    return decoded(AboutIcon_xpm);
}

} // namespace brimsel::forms
