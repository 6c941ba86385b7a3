#pragma once

// The width a control's text takes in its font, and where the window publishes it: a window
// property on the control, so that what the window shows can be checked from outside, where
// the control's font cannot be reached.
#include <windows.h>

#include <string>

namespace brimsel::win {

/// The window property that holds the width in pixels a label's text needs in the font it is
/// drawn in, plus TextWidthTag.
inline constexpr const wchar_t* TextWidthProperty = L"BrimselTextWidth";
inline constexpr UINT_PTR TextWidthTag = 0x1000000;

/// The size `text` takes on one line in `font`, on the display of `window`.
SIZE textExtent(HWND window, HFONT font, const std::wstring& text);

/// Publishes on `label` that its text needs `width` pixels.
void publishTextWidth(HWND label, int width);

/// Takes the published width off `label`, before it is destroyed.
void forgetTextWidth(HWND label);

} // namespace brimsel::win
