#pragma once

// What the screen shows, read back, for the checks of how a window looks: they hold it pixel by
// pixel against what should be drawn there.
#include "forms/XpmPicture.h"
#include "win/drawing/MemoryPicture.h"

#include <windows.h>

#include <cstdint>

namespace driver {

using brimsel::win::MemoryPicture;

/// `colour` (a COLORREF, or a forms::Colour, which is laid out alike) as a picture holds it,
/// 0xRRGGBB.
constexpr std::uint32_t pixelOf(COLORREF colour)
{
    return (colour & 0xFFu) << 16 | (colour & 0xFF00u) | (colour >> 16 & 0xFFu);
}

/// The screen's pixels in `place` (screen coordinates), with the place's top left at (0, 0) of
/// the picture; an invalid picture when the screen cannot be read.
MemoryPicture screenPixels(const RECT& place);

/// The pixels of `area` (in the pictures' own coordinates) in which `first` and `second`
/// differ; both must be at least that large.
int differingPixels(const MemoryPicture& first, const MemoryPicture& second, const RECT& area);

/// Whether `shown` holds `picture` drawn `size` pixels square somewhere, scaled as the windows
/// draw it (nearest neighbour): every pixel the picture does not leave transparent, at one place.
bool showsPictureAt(const MemoryPicture& shown, const brimsel::forms::PixelPicture& picture, int size);

} // namespace driver
