#pragma once

// Drawing the program's pictures (forms/Pictures.h) at the window's dpi.
#include "forms/Pictures.h"

#include <windows.h>

#include <optional>
#include <string_view>

namespace brimsel::win {

/// Draws `image` with its top left at (`left`, `top`), `size` pixels wide and high, leaving its
/// transparent pixels as they are. Where `ink` is given, the picture's black lines are drawn in
/// it: the colour of text on what the picture lies on, so that a dark colour scheme (high
/// contrast's black) does not swallow them.
void drawPicture(HDC dc, int left, int top, const forms::PixelPicture& image, int size,
                 std::optional<COLORREF> ink = std::nullopt);

} // namespace brimsel::win
