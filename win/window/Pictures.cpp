/*
 * Turns XPM pictures compiled into the program into pixels and paints them. speedButtonPicture
 * picks the array for a control and decodes it anew on each call; drawPicture stretches a picture
 * to a square on a device context.
 */
#include "Pictures.h"

#include "forms/Colour.h"

#include <utility>

// Each XPM file is C source declaring one array.
#include "ui/pictures/Book.xpm"
#include "ui/pictures/Esci.xpm"
#include "ui/pictures/FolderTree.xpm"
#include "ui/pictures/Tick.xpm"

namespace brimsel::win {
namespace {

// Taking the array by reference lets the compiler count its lines, so the count passed to
// decodeXpm follows the XPM file.
template <std::size_t Count>
std::optional<forms::PixelPicture> decoded(const char* const (&lines)[Count])
{
    std::optional<forms::PixelPicture> picture = forms::decodeXpm(lines, Count);
    if (picture)
        picture = forms::withTransparentCorner(std::move(*picture));
    return picture;
}

} // namespace

std::optional<forms::PixelPicture> speedButtonPicture(std::string_view controlName)
{
    if (controlName == "SpeedButtonEsci")
        return decoded(Esci_xpm);
    if (controlName == "SpeedButton1")
        return decoded(FolderTree_xpm);
    if (controlName == "InfoSpeedButton")
        return decoded(Book_xpm);
    if (controlName == "SpeedButton2")
        return decoded(Tick_xpm);
    // A caller gets the same empty result when a known picture fails to decode.
    return std::nullopt;
}

void drawPicture(HDC dc, int left, int top, const forms::PixelPicture& image, int size)
{
    // Nearest neighbour: at 144 dpi every other pixel is doubled, and the lines stay sharp.
    for (int y = 0; y < size; ++y) {
        const int sourceY = forms::sourceIndex(y, image.height, size);
        for (int x = 0; x < size; ++x) {
            const int sourceX = forms::sourceIndex(x, image.width, size);
            // Skipped pixels keep what was painted before, so the background has to be drawn
            // first.
            if (image.isTransparent(sourceX, sourceY))
                continue;
            const forms::Colour colour = image.at(sourceX, sourceY);
            SetPixelV(dc, left + x, top + y, RGB(forms::redOf(colour), forms::greenOf(colour), forms::blueOf(colour)));
        }
    }
}

} // namespace brimsel::win
