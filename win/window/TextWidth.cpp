/*
 * Measures how far a text really reaches to the right, and attaches such widths to windows as
 * properties. drawnWidth draws the text black on white in an off-screen bitmap and inkEnd looks
 * for the last column touched; textExtent does this for a window and font. The publish and forget
 * functions set and remove the properties under matching names.
 */
#include "TextWidth.h"

#include "GdiObject.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace brimsel::win {
namespace {

// A memory device context, deleted at the end of its scope.
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, decltype(&DeleteDC)>;

// The column after the last one of `pixels` (`width` by `height`, 32 bits each) that is not
// white; 0 for none.
int inkEnd(const std::uint32_t* pixels, int width, int height)
{
    const auto columns = static_cast<std::size_t>(width);
    int end = 0;
    for (int row = 0; row < height; ++row) {
        const std::uint32_t* line = pixels + static_cast<std::size_t>(row) * columns;
        // Each row is searched from the right and only down to the best end so far. With a width
        // of 10 and an end of 7, only columns 9 to 7 are looked at. The mask drops the top byte,
        // which holds no colour.
        for (int column = width; column > end; --column)
            if ((line[column - 1] & 0xFFFFFFu) != 0xFFFFFFu) {
                end = column;
                break;
            }
    }
    return end;
}

} // namespace

SIZE textExtent(HWND window, HFONT font, const std::wstring& text)
{
    SIZE size{};
    const HDC dc = GetDC(window);
    {
        // The inner scope ends the selection before the device context is released.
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
    // An empty text has no advance, but the + 1 above and the font's height keep the bitmap from
    // being empty.
    const int height = std::max<int>(advance.cy, metrics.tmHeight);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a row needs no padding, so inkEnd can step by the width alone.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const MemoryDc memory(CreateCompatibleDC(dc), &DeleteDC);
    void* bits = nullptr;
    const Bitmap bitmap(CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // Without a bitmap the plain advance is the best answer left.
    if (!memory.get() || !bitmap)
        return advance.cx;
    const SelectedObject selectedBitmap(memory.get(), bitmap.get());
    // A new memory context has the system font; the caller's choice is read from `dc`.
    const SelectedObject selectedFont(memory.get(), GetCurrentObject(dc, OBJ_FONT));
    // A new bitmap is all zero, thus black, and would count as ink throughout.
    PatBlt(memory.get(), 0, 0, width, height, WHITENESS);
    SetBkMode(memory.get(), TRANSPARENT);
    SetTextColor(memory.get(), RGB(0, 0, 0));
    RECT place{0, 0, width, height};
    DrawTextW(memory.get(), text.c_str(), length, &place, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    // GDI may batch its drawing; it must be finished before the bits are read directly.
    GdiFlush();
    // Trailing spaces leave no ink, so an advance of 40 with ink to 37 gives 40, while ink to 43
    // gives 43.
    return std::max<int>(advance.cx, inkEnd(static_cast<const std::uint32_t*>(bits), width, height));
}

void publishTextWidth(HWND label, int width)
{
    // The handle is the number itself, not a pointer, so there is nothing to free.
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

// The control's name in the property's name lets one window carry several widths side by side.
void publishTextWidth(HWND window, int width, std::string_view control)
{
    SetPropW(window, paintedTextWidthProperty(control).c_str(),
             reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(width) | TextWidthTag));
}

void forgetTextWidth(HWND window, std::string_view control)
{
    RemovePropW(window, paintedTextWidthProperty(control).c_str());
}

} // namespace brimsel::win
