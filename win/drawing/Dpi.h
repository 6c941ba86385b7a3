#pragma once

// Sizes at the window's dots per inch. The forms are laid out in pixels at 96 dpi; every size
// the window uses is scaled by its monitor's dpi over 96, so it looks the same at any setting.
#include "forms/FormControl.h"

#include <windows.h>

// The messages of a change of dpi, for headers older than Windows 10.
#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

namespace brimsel::win {

/// The dpi at which the forms are laid out.
constexpr unsigned BaseDpi = 96;

/// The dpi of the monitor `window` is on, where the system can tell one window's dpi
/// (Windows 10, 1607 and later); 96 elsewhere, where the system scales the window itself.
unsigned dpiForWindow(HWND window);

/// `pixels` at 96 dpi, at `dpi`.
int scaled(int pixels, unsigned dpi);

/// `bounds` at `dpi`. The edges are scaled, not the sizes, so that controls that meet at 96 dpi
/// meet at any dpi.
RECT scaledPlace(const forms::Rect& bounds, unsigned dpi);

/// The window rectangle, at the origin, whose client area is `clientWidth` by `clientHeight`
/// pixels with the given styles and no menu, at `dpi`: the frame's own size depends on the dpi.
RECT windowRectForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, unsigned dpi);

/// Keeps the system (Windows 10, 1703 and later) from resizing `dialog` and moving its controls
/// itself when its dpi changes: the program's dialogs lay themselves out, as its windows do.
void keepDialogFromRescaling(HWND dialog);

} // namespace brimsel::win
