/*
 * Converts layout pixels to a window's dpi, with 96 as the base, and works out frame rectangles
 * from the scaled client size. The two per-window dpi calls of user32 are looked up by name on
 * first use and kept in function statics; where one is null, its caller falls back to 96 or to the
 * plain AdjustWindowRectEx.
 */
#include "Dpi.h"

namespace brimsel::win {
namespace {

// Looked up at run time, so that the program still starts on systems older than these calls.
template <typename Function>
Function user32Function(const char* name)
{
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32)
        return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

} // namespace

unsigned dpiForWindow(HWND window)
{
    static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow && window) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi != 0)
            return dpi;
    }
    return BaseDpi;
}

int scaled(int pixels, unsigned dpi)
{
    // MulDiv rounds to the nearest whole pixel: 13 pixels at 120 dpi are 16.25, which gives 16.
    return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(BaseDpi));
}

RECT windowRectForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, unsigned dpi)
{
    static const auto adjustForDpi = user32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, scaled(clientWidth, dpi), scaled(clientHeight, dpi)};
    if (adjustForDpi)
        adjustForDpi(&rect, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    return rect;
}

} // namespace brimsel::win
