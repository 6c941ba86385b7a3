#pragma once

// Drawing the program's pictures (forms/Pictures.h) at the window's dpi.
#include "forms/Pictures.h"

#include <windows.h>

#include <optional>
#include <string_view>

namespace brimsel::win {

/// Draws `image` with its top left at (`left`, `top`), `size` pixels wide and high, leaving its
/// transparent pixels as they are.
void drawPicture(HDC dc, int left, int top, const forms::PixelPicture& image, int size);

} // namespace brimsel::win
