#pragma once

// A picture in memory to draw on and read back: what a text or a control looks like once drawn,
// without a window.
#include "GdiObject.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <type_traits>

namespace brimsel::win {

/// `width` by `height` pixels of 32 bits, top row first, selected into a device context of its
/// own.
class MemoryPicture {
public:
    MemoryPicture(int width, int height);

    /// False when the system refused the context or the bitmap.
    bool valid() const { return dc_ && bitmap_ && pixels_; }
    HDC dc() const { return dc_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }
    /// The colour of the pixel at (`x`, `y`) as 0xRRGGBB. What was drawn through the device
    /// context shows once the drawing is flushed (GdiFlush).
    std::uint32_t at(int x, int y) const
    {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)]
            & 0xFFFFFFu;
    }

private:
    int width_;
    int height_;
    // The bitmap outlives the context it is selected into.
    Bitmap bitmap_;
    std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&DeleteDC)> dc_;
    const std::uint32_t* pixels_ = nullptr;
};

} // namespace brimsel::win
