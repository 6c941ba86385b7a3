/*
 * Sets up a 32-bit bitmap whose pixels can be read directly, selected into a memory device context
 * so that GDI drawing lands in it.
 */
#include "MemoryPicture.h"

namespace brimsel::win {

MemoryPicture::MemoryPicture(int width, int height)
    : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr), &DeleteDC)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = Bitmap(CreateDIBSection(dc_.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Nothing is thrown on failure: pixels_ stays null, and valid() reports it.
    if (!dc_ || !bitmap_)
        return;
    pixels_ = static_cast<const std::uint32_t*>(bits);
    SelectObject(dc_.get(), bitmap_.get());
}

} // namespace brimsel::win
