#include "WindowFont.h"

#include "Dpi.h"

#include <algorithm>
#include <stdexcept>

namespace brimsel::win {
namespace {

Font createFont(const FontRequest& request, int height, int width)
{
    Font font(CreateFontW(-height, width, 0, 0, request.bold ? FW_BOLD : FW_NORMAL, request.italic, request.underline,
                          FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, request.face));
    if (!font)
        throw std::runtime_error("Cannot create the window's font");
    return font;
}

// The average letter width the system gives `font` when it is asked for no width of its own.
int averageWidth(HFONT font)
{
    const HDC screen = GetDC(nullptr);
    TEXTMETRICW metrics{};
    {
        const SelectedObject selected(screen, font);
        GetTextMetricsW(screen, &metrics);
    }
    ReleaseDC(nullptr, screen);
    return metrics.tmAveCharWidth;
}

} // namespace

Font makeFont(const FontRequest& request, unsigned dpi)
{
    // A negative height asks for the character height, as the forms give it.
    const int height =
        request.points > 0 ? MulDiv(request.points, static_cast<int>(dpi), 72) : scaled(request.pixelsAt96, dpi);
    Font font = createFont(request, height, 0);
    if (request.stretch >= forms::FullStretch)
        return font;
    // A width below the face's average narrows every letter in proportion; the system sizes
    // fonts in whole pixels, so a small stretch may leave the width as it was.
    const int width = std::max(1, MulDiv(averageWidth(font.get()), request.stretch, forms::FullStretch));
    return createFont(request, height, width);
}

Font makeFormFont(unsigned dpi, bool bold, int stretch)
{
    FontRequest request;
    request.bold = bold;
    request.stretch = stretch;
    return makeFont(request, dpi);
}

} // namespace brimsel::win
