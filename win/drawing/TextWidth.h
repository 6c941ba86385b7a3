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

/// Publishes on `label` that its text needs `width` pixels, and takes it off again before the
/// label is destroyed. A form's window publishes its lines through PublishedTextWidths.h.
void publishTextWidth(HWND label, int width);
void forgetTextWidth(HWND label);

/// The name of the property on a form's window that holds the width of its painted label
/// `control`: TextWidthProperty, a colon and the control's name.
std::wstring paintedTextWidthProperty(std::string_view control);

} // namespace brimsel::win
