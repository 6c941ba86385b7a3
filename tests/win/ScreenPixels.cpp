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

} // namespace driver
