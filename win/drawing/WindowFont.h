#pragma once

// The fonts of the program's windows: the classic desktop's "MS Sans Serif" at 8 points, regular
// or bold, the About dialog's title and links, and the font title bars draw captions in.
#include "GdiObject.h"

namespace brimsel::win {

/// The windows' face.
inline constexpr const wchar_t* FormFace = L"MS Sans Serif";

/// What a font is made of.
struct FontRequest {
    const wchar_t* face = FormFace;
    /// Asked for by name where the system has no `face` and would give another in its place:
    /// Wine gives Liberation Sans for "Times New Roman", and only the name brings the serif.
    const wchar_t* fallbackFace = nullptr;
    int pixels = 11; ///< the character height
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

/// The font of `request`. Throws std::runtime_error when the system refuses it.
Font makeFont(const FontRequest& request);

/// The character height of the windows' font, 8 points, at `dpi` (11 pixels at 96 dpi).
int formFontPixels(unsigned dpi);

/// The windows' font, `pixels` high.
Font makeFormFont(int pixels, bool bold = false);

/// The font a title bar at `dpi` draws its caption in: the system's caption font, bold, and no
/// smaller than forms::TitleFontPixels, as window managers draw it whatever the system says.
Font makeCaptionFont(unsigned dpi);

} // namespace brimsel::win
