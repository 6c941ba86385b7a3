/*
 * Scales a picture to a square one target pixel at a time, looking up the source pixel for each
 * and skipping the transparent ones.
 */
#include "Pictures.h"

#include "forms/Colour.h"

namespace brimsel::win {

void drawPicture(HDC dc, int left, int top, const forms::PixelPicture& image, int size, std::optional<COLORREF> ink)
{
    // Nearest neighbour: at 144 dpi every other pixel is doubled, and the lines stay sharp.
    for (int y = 0; y < size; ++y) {
        const int sourceY = forms::sourceIndex(y, image.height, size);
        for (int x = 0; x < size; ++x) {
            const int sourceX = forms::sourceIndex(x, image.width, size);
            if (image.isTransparent(sourceX, sourceY))
                continue;
            const forms::Colour colour = image.at(sourceX, sourceY);
            // Ink replaces only pixels exactly equal to clBlack; a very dark grey keeps its own
            // colour.
            SetPixelV(dc, left + x, top + y,
                      ink && colour == forms::clBlack
                          ? *ink
                          : RGB(forms::redOf(colour), forms::greenOf(colour), forms::blueOf(colour)));
        }
    }
}

} // namespace brimsel::win
