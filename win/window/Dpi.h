#pragma once

// Sizes at the window's dots per inch. The forms are laid out in pixels at 96 dpi; every size
// the window uses is scaled by its monitor's dpi over 96, so it looks the same at any setting.
#include <windows.h>

namespace brimsel::win {

/// The dpi at which the forms are laid out.
constexpr unsigned BaseDpi = 96;

/// The dpi of the monitor `window` is on, where the system can tell one window's dpi
/// (Windows 10, 1607 and later); 96 elsewhere, where the system scales the window itself.
unsigned dpiForWindow(HWND window);

/// `pixels` at 96 dpi, at `dpi`.
int scaled(int pixels, unsigned dpi);

/// The window rectangle, at the origin, whose client area is `clientWidth` by `clientHeight`
/// with the given styles and no menu, at `dpi`: the frame's own size depends on the dpi too.
RECT windowRectForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, unsigned dpi);

} // namespace brimsel::win
