/*
 * Works out sizes at a given dpi: a window's own dpi, a length laid out at 96 dpi, and the frame
 * around a client area. The user32 calls that may be absent are looked up once, on first use, and
 * kept in function-local statics. Where one is absent, the function does without it.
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
using SetDialogDpiChangeBehaviorFunction = BOOL(WINAPI*)(HWND, int, int);

// DIALOG_DPI_CHANGE_BEHAVIORS: no resizing, no moving of the controls.
constexpr int DialogDpiChangeDisableAll = 1;

} // namespace

unsigned dpiForWindow(HWND window)
{
    static const auto getDpiForWindow = user32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow && window) {
        const UINT dpi = getDpiForWindow(window);
        // Zero is the system's answer for an invalid window, and as a dpi it would scale every
        // length to nothing.
        if (dpi != 0)
            return dpi;
    }
    return BaseDpi;
}

int scaled(int pixels, unsigned dpi)
{
    // MulDiv rounds to the nearest whole pixel: 5 at 120 dpi is 6.25 and gives 6.
    return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(BaseDpi));
}

RECT scaledPlace(const forms::Rect& bounds, unsigned dpi)
{
    // Edges at 5 and 10 become 8 and 15 at 144 dpi, 7 apart, though a length of 5 scaled alone
    // gives 8.
    return RECT{scaled(bounds.left, dpi), scaled(bounds.top, dpi), scaled(bounds.right(), dpi),
                scaled(bounds.bottom(), dpi)};
}

RECT windowRectForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, unsigned dpi)
{
    static const auto adjustForDpi = user32Function<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    // The frame grows outwards from this client area, so left and top can come back negative;
    // callers use the differences between edges.
    RECT rect{0, 0, clientWidth, clientHeight};
    if (adjustForDpi)
        adjustForDpi(&rect, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    return rect;
}

void keepDialogFromRescaling(HWND dialog)
{
    static const auto setBehaviour = user32Function<SetDialogDpiChangeBehaviorFunction>("SetDialogDpiChangeBehavior");
    if (setBehaviour)
        setBehaviour(dialog, DialogDpiChangeDisableAll, DialogDpiChangeDisableAll);
}

} // namespace brimsel::win
