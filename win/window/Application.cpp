#include "Application.h"

namespace brimsel::win {
namespace {

// Posted to itself on its activation, so that the activation is handed on once it is complete.
constexpr UINT PassActivationOn = WM_APP + 1;

HICON programIcon(int size)
{
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
}

// True when `window` belongs, through its owners, to `owner`.
bool isOwnedBy(HWND window, HWND owner)
{
    for (HWND above = GetWindow(window, GW_OWNER); above; above = GetWindow(above, GW_OWNER))
        if (above == owner)
            return true;
    return false;
}

} // namespace

Application::Application(const wchar_t* title)
{
    WindowClass windowClass;
    windowClass.name = L"TApplication";
    windowClass.icon = programIcon(GetSystemMetrics(SM_CXICON));
    windowClass.smallIcon = programIcon(GetSystemMetrics(SM_CXSMICON));
    // A caption, so that the taskbar shows the title, and a system menu with no size of its own.
    create(windowClass, title, WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU, 0, nullptr);
    SetWindowPos(handle(), nullptr, GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

Application::~Application()
{
    while (!forms_.empty())
        forms_.pop_back();
}

void Application::showOnTaskbar()
{
    ShowWindow(handle(), SW_SHOWNOACTIVATE);
}

LRESULT Application::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
            PostMessageW(handle(), PassActivationOn, 0, 0);
        return 0;
    case PassActivationOn: passActivationOn(); return 0;
    default: break;
    }
    return Window::handleMessage(message, wParam, lParam);
}

void Application::passActivationOn()
{
    // Still active, it takes no keys itself: they belong to the main window, or to the dialog or
    // message box open over it, which is the topmost of the program's windows that takes input.
    if (GetActiveWindow() != handle())
        return;
    const DWORD thread = GetCurrentThreadId();
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
        if (GetWindowThreadProcessId(window, nullptr) == thread && IsWindowVisible(window) && IsWindowEnabled(window)
            && isOwnedBy(window, handle())) {
            SetForegroundWindow(window);
            return;
        }
}

} // namespace brimsel::win
