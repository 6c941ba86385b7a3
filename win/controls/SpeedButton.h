#pragma once

// How a speed button looks: a raised face, sunken while it is held down, with its picture to
// the left of its caption. Speed buttons have no window of their own; their form paints them
// (PaintedControls.h).
#include "forms/XpmPicture.h"

#include <windows.h>

#include <string>

namespace brimsel::win {

/// The state a speed button is drawn in.
struct SpeedButtonLook {
    bool pushed = false;        ///< held down with the pointer inside it
    bool enabled = true;        ///< the disabled image and grey text otherwise
    bool showAccessKeys = true; ///< the access key underlined, as the system shows them now
};

/// Paints a speed button at `place` on `dc`: the raised face, sunken while pushed, its picture
/// (when it has one; the disabled image while disabled) to the left of `caption` in `font`,
/// both centred together. The picture is 16 pixels square at 96 dpi, scaled to `dpi`.
void drawSpeedButton(HDC dc, const RECT& place, const std::wstring& caption, const SpeedButtonLook& look, HFONT font,
                     const forms::PixelPicture* picture, unsigned dpi);

} // namespace brimsel::win
