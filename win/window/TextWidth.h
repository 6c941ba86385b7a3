#pragma once

// The width a control's text takes in its font, and where the window publishes it: a window
// property on the control, so that what the window shows can be checked from outside, where
// the control's font cannot be reached.
#include <windows.h>

#include <string>
#include <string_view>

namespace brimsel::win {

/// The window property that holds the width in pixels a label's text needs in the font it is
/// drawn in, plus TextWidthTag.
inline constexpr const wchar_t* TextWidthProperty = L"BrimselTextWidth";
inline constexpr UINT_PTR TextWidthTag = 0x1000000;

/// The size `text` takes on one line in `font`, on the display of `window`: as wide as it is
/// drawn (drawnWidth).
SIZE textExtent(HWND window, HFONT font, const std::wstring& text);

/// The width `text` takes when it is drawn on one line on `dc`, in the font selected into it,
/// from its left edge to the last pixel a letter reaches or the end of its advance, whichever
/// lies further. The renderer may place the letters further apart than the widths the system
/// reports for them (Wine does, for some faces and sizes), so the text is drawn, off screen,
/// to see.
int drawnWidth(HDC dc, const std::wstring& text);

/// Publishes on `label` that its text needs `width` pixels. A label painted on its form's
/// window has no window to carry it: `window` is the form's, and the property's name is
/// TextWidthProperty, a colon and the control's name (paintedTextWidthProperty).
void publishTextWidth(HWND label, int width);
void publishTextWidth(HWND window, int width, std::string_view control);

/// Takes the published width off `label`, or off `window` for its painted `control`, before
/// the window is destroyed.
void forgetTextWidth(HWND label);
void forgetTextWidth(HWND window, std::string_view control);

/// The name of the property that holds the width of the painted label `control`.
std::wstring paintedTextWidthProperty(std::string_view control);

} // namespace brimsel::win
