#include "WindowFont.h"

#include "Dpi.h"

#include <stdexcept>

namespace brimsel::win {

Font makeFont(const FontRequest& request, unsigned dpi)
{
    // A negative height asks for the character height, as the forms give it.
    const int height =
        request.points > 0 ? MulDiv(request.points, static_cast<int>(dpi), 72) : scaled(request.pixelsAt96, dpi);
    Font font(CreateFontW(-height, 0, 0, 0, request.bold ? FW_BOLD : FW_NORMAL, request.italic, request.underline,
                          FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, request.face));
    if (!font)
        throw std::runtime_error("Cannot create the window's font");
    return font;
}

Font makeFormFont(unsigned dpi, bool bold)
{
    FontRequest request;
    request.bold = bold;
    return makeFont(request, dpi);
}

} // namespace brimsel::win
