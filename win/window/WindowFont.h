#pragma once

// The fonts of the program's windows, made for a dpi: the classic desktop's "MS Sans Serif" at
// 8 points, regular or bold, and the faces and sizes the About dialog's title and links ask for.
#include "GdiObject.h"
#include "forms/TextStretch.h"

namespace brimsel::win {

/// What a font is made of: its size in points, or else its character height in pixels at 96 dpi.
struct FontRequest {
    const wchar_t* face = L"MS Sans Serif";
    int points = 8;
    int pixelsAt96 = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// The letters' width in per cent of the face's own (forms/TextStretch.h).
    int stretch = forms::FullStretch;
};

/// The font of `request` at `dpi`. Throws std::runtime_error when the system refuses it.
Font makeFont(const FontRequest& request, unsigned dpi);

/// The windows' own font, "MS Sans Serif" at 8 points (11 pixels at 96 dpi), at `dpi`, its
/// letters narrowed to `stretch` per cent of their width.
Font makeFormFont(unsigned dpi, bool bold = false, int stretch = forms::FullStretch);

} // namespace brimsel::win
