/*
 * Copies a part of the screen into a memory picture, counts the pixels in which two pictures
 * differ, and searches a picture for a scaled one by trying each position, row by row, until one
 * matches.
 */
#include "ScreenPixels.h"

namespace driver {

MemoryPicture screenPixels(const RECT& place)
{
    MemoryPicture picture(place.right - place.left, place.bottom - place.top);
    if (!picture.valid())
        return picture;
    const HDC screen = GetDC(nullptr);
    BitBlt(picture.dc(), 0, 0, picture.width(), picture.height(), screen, place.left, place.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    // GDI can batch drawing calls, so the copy is finished here before callers read the pixels.
    GdiFlush();
    return picture;
}

int differingPixels(const MemoryPicture& first, const MemoryPicture& second, const RECT& area)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += first.at(x, y) != second.at(x, y);
    return count;
}

bool showsPictureAt(const MemoryPicture& shown, const brimsel::forms::PixelPicture& picture, int size)
{
    // Only places where the whole square fits are tried: 20 pixels across and a size of 16 give
    // left 0 to 4.
    for (int top = 0; top + size <= shown.height(); ++top)
        for (int left = 0; left + size <= shown.width(); ++left) {
            bool same = true;
            for (int y = 0; y < size && same; ++y)
                for (int x = 0; x < size && same; ++x) {
                    const int sourceX = brimsel::forms::sourceIndex(x, picture.width, size);
                    const int sourceY = brimsel::forms::sourceIndex(y, picture.height, size);
                    same = picture.isTransparent(sourceX, sourceY)
                        || shown.at(left + x, top + y) == pixelOf(picture.at(sourceX, sourceY));
                }
            if (same)
                return true;
        }
    return false;
}

} // namespace driver
