/*
 * Creates fonts from a request or from the system's caption metrics, and throws if GDI returns
 * none. GDI silently substitutes a face it lacks, so makeFont creates the font first, asks which
 * face it really got, and only then turns to the fallback.
 */
#include "WindowFont.h"

#include "Dpi.h"
#include "forms/MessageDialogLayout.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace brimsel::win {
namespace {

Font createFont(const FontRequest& request, const wchar_t* face)
{
    // A negative height asks for the character height, as the forms give it.
    Font font(CreateFontW(-request.pixels, 0, 0, 0, request.bold ? FW_BOLD : FW_NORMAL, request.italic,
                          request.underline, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face));
    if (!font)
        throw std::runtime_error("Cannot create the window's font");
    return font;
}

// The face the system gives for `font`.
bool isFace(HFONT font, const wchar_t* face)
{
    const HDC screen = GetDC(nullptr);
    wchar_t given[LF_FACESIZE] = {};
    {
        // The face is resolved for a DC, so the font has to be selected before its name is asked.
        const SelectedObject selected(screen, font);
        GetTextFaceW(screen, LF_FACESIZE, given);
    }
    ReleaseDC(nullptr, screen);
    return lstrcmpiW(given, face) == 0;
}

unsigned systemDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // The fallback also keeps makeCaptionFont's divisor above zero.
    return dpi > 0 ? static_cast<unsigned>(dpi) : BaseDpi;
}

} // namespace

Font makeFont(const FontRequest& request)
{
    Font font = createFont(request, request.face);
    // The fallback's own face is not checked: if it is missing too, the system's substitute is
    // used.
    if (request.fallbackFace && !isFace(font.get(), request.face))
        return createFont(request, request.fallbackFace);
    return font;
}

int formFontPixels(unsigned dpi)
{
    // MulDiv rounds to nearest: at 96 dpi 10.67 becomes 11, at 120 dpi 13.33 becomes 13.
    return MulDiv(8, static_cast<int>(dpi), 72);
}

Font makeFormFont(int pixels, bool bold)
{
    FontRequest request;
    request.pixels = pixels;
    request.bold = bold;
    return makeFont(request);
}

Font makeCaptionFont(unsigned dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    // The system gives its metrics at the system's dpi.
    LOGFONTW caption = metrics.lfCaptionFont;
    // The height may be negative, so its size alone is scaled: -12 at a system dpi of 96 gives 18
    // at 144.
    const int pixels = MulDiv(std::abs(caption.lfHeight), static_cast<int>(dpi), static_cast<int>(systemDpi()));
    caption.lfHeight = -std::max(pixels, scaled(forms::TitleFontPixels, dpi));
    // Zero lets GDI choose a width to match the new height.
    caption.lfWidth = 0;
    caption.lfWeight = FW_BOLD;
    Font font(CreateFontIndirectW(&caption));
    if (!font)
        throw std::runtime_error("Cannot create the caption's font");
    return font;
}

} // namespace brimsel::win
