#include "Icon.h"

#include "GdiObject.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace brimsel::win {

Icon makeIcon(const forms::PixelPicture& picture, int size)
{
    // The colours with their alpha, top row first, and the mask beside them, one bit a pixel in
    // rows of whole 16-bit words, set where the picture shows what lies beneath.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const Bitmap colour(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const int maskStride = (size + 15) / 16 * 2;
    std::vector<std::uint8_t> maskBits(static_cast<std::size_t>(maskStride * size), 0);
    if (!colour || !bits)
        throw std::runtime_error("Cannot make the picture of an icon");
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int sourceX = forms::sourceIndex(x, picture.width, size);
            const int sourceY = forms::sourceIndex(y, picture.height, size);
            const auto at = static_cast<std::size_t>(y * size + x);
            if (picture.isTransparent(sourceX, sourceY)) {
                pixels[at] = 0;
                maskBits[static_cast<std::size_t>(y * maskStride + x / 8)] |=
                    static_cast<std::uint8_t>(0x80 >> (x % 8));
            } else {
                const forms::Colour shown = picture.at(sourceX, sourceY);
                pixels[at] = 0xFF000000u | std::uint32_t{forms::redOf(shown)} << 16
                    | std::uint32_t{forms::greenOf(shown)} << 8 | forms::blueOf(shown);
            }
        }
    GdiFlush();
    const Bitmap mask(CreateBitmap(size, size, 1, 1, maskBits.data()));
    ICONINFO parts{};
    parts.fIcon = TRUE;
    parts.hbmMask = mask.get();
    parts.hbmColor = colour.get();
    // The icon takes copies of both bitmaps.
    Icon icon(CreateIconIndirect(&parts));
    if (!icon.get())
        throw std::runtime_error("Cannot make an icon");
    return icon;
}

} // namespace brimsel::win
