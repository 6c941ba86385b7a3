#pragma once

// The speed buttons' pictures, the same XPM files the Qt window draws (ui/pictures), compiled in
// and drawn at the window's dpi.
#include "forms/XpmPicture.h"

#include <windows.h>

#include <optional>
#include <string_view>

namespace brimsel::win {

/// The picture of the main form's speed button `controlName`, decoded, with its transparent
/// colour applied; nothing for a control that has none.
std::optional<forms::PixelPicture> speedButtonPicture(std::string_view controlName);

/// Draws `image` with its top left at (`left`, `top`), `size` pixels wide and high, leaving its
/// transparent pixels as they are.
void drawPicture(HDC dc, int left, int top, const forms::PixelPicture& image, int size);

} // namespace brimsel::win
