/*
 * Measures text by drawing it black on white off screen and finding the rightmost pixel that is
 * not white, and keeps such widths as window properties. textExtent selects the font into the
 * window's DC and passes that DC to drawnWidth, which takes the font from it, so the font must
 * stay selected during the call.
 */
#include "TextWidth.h"

#include "GdiObject.h"
#include "MemoryPicture.h"

#include <algorithm>

namespace brimsel::win {
namespace {

// The column after the last one of `picture` that is not white; 0 for none.
int inkEnd(const MemoryPicture& picture)
{
    // Rows are scanned from the right, down to the best end so far: ink in column 9 gives 10, and
    // later rows check only columns from 10 on.
    int end = 0;
    for (int row = 0; row < picture.height(); ++row)
        for (int column = picture.width(); column > end; --column)
            if (picture.at(column - 1, row) != 0xFFFFFFu) {
                end = column;
                break;
            }
    return end;
}

} // namespace

SIZE textExtent(HWND window, HFONT font, const std::wstring& text)
{
    SIZE size{};
    const HDC dc = GetDC(window);
    {
        const SelectedObject selected(dc, font);
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        size.cx = drawnWidth(dc, text);
    }
    ReleaseDC(window, dc);
    return size;
}

int drawnWidth(HDC dc, const std::wstring& text)
{
    const int length = static_cast<int>(text.size());
    SIZE advance{};
    GetTextExtentPoint32W(dc, text.c_str(), length, &advance);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // Room for letters placed well beyond their advance.
    const int width = 2 * advance.cx + metrics.tmMaxCharWidth + 1;
    const int height = std::max<int>(advance.cy, metrics.tmHeight);
    const MemoryPicture picture(width, height);
    if (!picture.valid())
        return advance.cx;
    const SelectedObject selectedFont(picture.dc(), GetCurrentObject(dc, OBJ_FONT));
    PatBlt(picture.dc(), 0, 0, width, height, WHITENESS);
    SetBkMode(picture.dc(), TRANSPARENT);
    SetTextColor(picture.dc(), RGB(0, 0, 0));
    RECT place{0, 0, width, height};
    DrawTextW(picture.dc(), text.c_str(), length, &place, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    // GDI may batch drawing calls; the flush completes them before inkEnd reads the pixels.
    GdiFlush();
    // Trailing spaces leave no ink, so the advance still counts.
    return std::max<int>(advance.cx, inkEnd(picture));
}

void publishTextWidth(HWND label, int width)
{
    // The tag keeps a width of 0 from being stored as null, which GetPropW returns for a missing
    // property; 50 becomes 0x1000032.
    SetPropW(label, TextWidthProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(width) | TextWidthTag));
}

void forgetTextWidth(HWND label)
{
    RemovePropW(label, TextWidthProperty);
}

std::wstring paintedTextWidthProperty(std::string_view control)
{
    // Control names are ASCII.
    return std::wstring(TextWidthProperty) + L':' + std::wstring(control.begin(), control.end());
}

} // namespace brimsel::win
