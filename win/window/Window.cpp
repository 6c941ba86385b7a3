/*
 * Binds each system window to a C++ object and turns its messages into virtual calls. create
 * passes the object to CreateWindowExW, and procedure stores it in the window's user data on
 * WM_NCCREATE. Later messages find it there and go through handleMessage to the handlers or
 * DefWindowProc. The link ends on WM_NCDESTROY or in the destructor, whichever comes first.
 */
#include "Window.h"

#include "ErrorReportBox.h"

#include <exception>
#include <stdexcept>
#include <string>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace brimsel::win {
namespace {

// Call it directly after the failing system call: another call in between may replace the error
// code it reads.
[[noreturn]] void throwLastError(const char* what)
{
    throw std::runtime_error(std::string(what) + " (error " + std::to_string(GetLastError()) + ")");
}

// The lookup goes by name alone, so the first registration wins: a later WindowClass with the same
// name but another icon or background changes nothing.
void registerOnce(const WindowClass& windowClass, HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, windowClass.name, &existing))
        return;
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.lpfnWndProc = procedure;
    description.hInstance = instance;
    description.hIcon = windowClass.icon;
    description.hIconSm = windowClass.smallIcon;
    description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    description.hbrBackground = windowClass.background;
    description.lpszClassName = windowClass.name;
    if (!RegisterClassExW(&description))
        throwLastError("Cannot register the window class");
}

} // namespace

Window::~Window()
{
    // Null if no window was made or WM_NCDESTROY has already come. Otherwise the window goes here
    // without onDestroy being called.
    if (handle_) {
        // Messages sent while it is destroyed go to DefWindowProc: this object is half gone.
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        DestroyWindow(handle_);
    }
}

void Window::create(const WindowClass& windowClass, const wchar_t* caption, DWORD style, DWORD exStyle, HWND owner)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerOnce(windowClass, instance, &Window::procedure);
    // Handlers already run inside this call, with handle_ set by procedure, so a derived class
    // must have ready whatever they use.
    if (!CreateWindowExW(exStyle, windowClass.name, caption, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, owner, nullptr, instance, this))
        throwLastError("Cannot create the window");
}

LRESULT Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // The low word is the id, the high word the code: 0x00010002 gives id 2, code 1. An
        // unhandled command falls through to DefWindowProcW.
        if (onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
            return 0;
        break;
    case WM_DRAWITEM:
        if (onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)))
            return TRUE;
        break;
    case WM_DPICHANGED: onDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_CLOSE: onClose(); return 0;
    case WM_DESTROY: onDestroy(); return 0;
    default: break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void Window::onClose()
{
    DestroyWindow(handle_);
}

LRESULT CALLBACK Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        // The object comes with the first message that can carry it; from here on the window
        // finds it through its user data.
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Still null for messages sent before WM_NCCREATE, which therefore get the default treatment.
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    // The window's last message never reaches handleMessage. Clearing handle_ keeps the destructor
    // from destroying the window again.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // No exception may cross the system's frames: one that escapes a handler ends that
    // handler only, shown in the standard error report.
    try {
        return self->handleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        showStandardErrorReport(window, error.what());
    } catch (...) {
        showStandardErrorReport(window, "Unknown error");
    }
    // After a failed handler the message counts as processed, without DefWindowProcW; for
    // WM_CREATE, 0 lets creation go on.
    return 0;
}

} // namespace brimsel::win
