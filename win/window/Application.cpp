#include "Application.h"

namespace brimsel::win {
namespace {

HICON programIcon(int size)
{
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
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

} // namespace brimsel::win
