#pragma once

// The icon the X server holds for a window: Wine hands a window's icon (WM_SETICON) to the X
// server as the window's _NET_WM_ICON, which a window manager draws in its title bar. Wine does
// not answer WM_GETICON for another process's window, so this is where the checks read it,
// through xprop, a program of the host that a Wine program can start.
#include <cstdint>
#include <string>
#include <vector>

namespace driver {

/// A square icon: its side, and its pixels as 0xAARRGGBB, top row first.
struct XIcon {
    int size = 0;
    std::vector<std::uint32_t> pixels;
};

/// The largest of the square icons of the X window named `caption`; none (size 0) when it has
/// none, or when xprop cannot be run (the environment's BRIMSEL_XPROP names it, as
/// tools/drive-window.sh sets it).
XIcon xWindowIcon(const std::wstring& caption);

} // namespace driver
