#include "TextWidth.h"

#include "GdiObject.h"

namespace brimsel::win {

SIZE textExtent(HWND window, HFONT font, const std::wstring& text)
{
    SIZE size{};
    const HDC dc = GetDC(window);
    {
        const SelectedObject selected(dc, font);
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    }
    ReleaseDC(window, dc);
    return size;
}

void publishTextWidth(HWND label, int width)
{
    SetPropW(label, TextWidthProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(width) | TextWidthTag));
}

void forgetTextWidth(HWND label)
{
    RemovePropW(label, TextWidthProperty);
}

} // namespace brimsel::win
