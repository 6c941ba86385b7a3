#include "Window.h"

#include "ErrorReporter.h"
#include "win/drawing/Dpi.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace brimsel::win {
namespace {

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

// A dialog template with no controls and no font: the dialog places and dresses its controls
// itself. The template is a DLGTEMPLATE followed by the menu, the class and the caption as
// 16-bit words; it must start on a DWORD boundary, which a vector of DWORDs gives.
std::vector<DWORD> dialogTemplate(const wchar_t* caption, DWORD style)
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    DLGTEMPLATE header{};
    header.style = style;
    std::memcpy(words.data(), &header, sizeof header);
    words.push_back(0); // no menu
    words.push_back(0); // the system's dialog class
    for (const wchar_t* character = caption; *character; ++character)
        words.push_back(static_cast<WORD>(*character));
    words.push_back(0);
    std::vector<DWORD> aligned((words.size() * sizeof(WORD) + sizeof(DWORD) - 1) / sizeof(DWORD), 0);
    std::memcpy(aligned.data(), words.data(), words.size() * sizeof(WORD));
    return aligned;
}

DWORD styleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
}

DWORD exStyleOf(HWND window)
{
    return static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
}

} // namespace

void throwLastError(const char* what)
{
    throw std::runtime_error(std::string(what) + " (error " + std::to_string(GetLastError()) + ")");
}

std::wstring windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

Window::~Window()
{
    if (!handle_)
        return;
    // Messages sent while it is destroyed go to the system alone: this object is half gone.
    if (dialogDefault_)
        SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(dialogDefault_));
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
}

void Window::create(const WindowClass& windowClass, const wchar_t* caption, DWORD style, DWORD exStyle, HWND owner)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerOnce(windowClass, instance, &Window::windowProcedure);
    if (!CreateWindowExW(exStyle, windowClass.name, caption, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, owner, nullptr, instance, this))
        throwLastError("Cannot create the window");
}

INT_PTR Window::runModalDialog(HWND owner, const wchar_t* caption, DWORD style)
{
    const std::vector<DWORD> shape = dialogTemplate(caption, style);
    const INT_PTR result =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(shape.data()), owner,
                                &Window::dialogProcedure, reinterpret_cast<LPARAM>(this));
    if (createError_)
        std::rethrow_exception(std::exchange(createError_, nullptr));
    if (result == -1)
        throwLastError("Cannot create the dialog");
    return result;
}

void Window::endModalDialog(INT_PTR result)
{
    if (handle_)
        EndDialog(handle_, result);
}

void Window::centreOnMonitor(int width, int height)
{
    const RECT frame = windowRectForClient(width, height, styleOf(handle_), exStyleOf(handle_), dpi_);
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(handle_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    SetWindowPos(handle_, nullptr, screen.left + (screen.right - screen.left - frameWidth) / 2,
                 screen.top + (screen.bottom - screen.top - frameHeight) / 2, frameWidth, frameHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    fitClientArea(width, height);
}

void Window::fitClientArea(int width, int height)
{
    // The frame the system draws may differ from the one asked for (Wine draws it at the
    // system's dpi whatever the window's): the frame is corrected by the client area it holds.
    RECT frame{};
    GetWindowRect(handle_, &frame);
    RECT client{};
    GetClientRect(handle_, &client);
    if (client.right != width || client.bottom != height)
        SetWindowPos(handle_, nullptr, 0, 0, frame.right - frame.left + width - client.right,
                     frame.bottom - frame.top + height - client.bottom, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

LRESULT Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)))
            return 0;
        break;
    case WM_DRAWITEM:
        if (onDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)))
            return TRUE;
        break;
    case WM_GETDPISCALEDSIZE:
        if (answerScaledSize(static_cast<unsigned>(wParam), *reinterpret_cast<SIZE*>(lParam)))
            return TRUE;
        break;
    case WM_DPICHANGED: changeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_CLOSE:
        if (onClose())
            return 0;
        break;
    case WM_DESTROY: onDestroy(); break;
    default: break;
    }
    return defaultHandling(message, wParam, lParam);
}

LRESULT Window::defaultHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (dialogDefault_)
        return CallWindowProcW(dialogDefault_, handle_, message, wParam, lParam);
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void Window::attach(HWND window)
{
    handle_ = window;
    dpi_ = dpiForWindow(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void Window::changeDpi(unsigned dpi, const RECT& suggested)
{
    dpi_ = dpi;
    onDpiChanged();
    SetWindowPos(handle_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    if (const std::optional<SIZE> client = clientSizeAt(dpi))
        fitClientArea(client->cx, client->cy);
    InvalidateRect(handle_, nullptr, TRUE);
}

bool Window::answerScaledSize(unsigned dpi, SIZE& frame) const
{
    const std::optional<SIZE> client = clientSizeAt(dpi);
    if (!client)
        return false;
    const RECT wanted = windowRectForClient(client->cx, client->cy, styleOf(handle_), exStyleOf(handle_), dpi);
    frame = SIZE{wanted.right - wanted.left, wanted.bottom - wanted.top};
    return true;
}

LRESULT CALLBACK Window::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        // The object comes with the first message that can carry it; from here on the window
        // finds it through its user data.
        static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams)->attach(window);
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
        const WNDPROC dialog = std::exchange(self->dialogDefault_, nullptr);
        return dialog ? CallWindowProcW(dialog, window, message, wParam, lParam)
                      : DefWindowProcW(window, message, wParam, lParam);
    }
    // No exception may cross the system's frames: one that escapes a handler ends that
    // handler only, and goes to the application's error reporter.
    return guarded(
        window, [&] { return self->handleMessage(message, wParam, lParam); }, [] { return LRESULT{0}; });
}

INT_PTR CALLBACK Window::dialogProcedure(HWND dialog, UINT message, WPARAM /*wParam*/, LPARAM lParam)
{
    // Once made, the dialog's messages go through the window procedure like every window's,
    // which hands what it leaves to the dialog manager's own procedure, and so back here.
    if (message != WM_INITDIALOG)
        return FALSE;
    auto* self = reinterpret_cast<Window*>(lParam);
    self->attach(dialog);
    self->dialogDefault_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::windowProcedure)));
    keepDialogFromRescaling(dialog);
    try {
        self->onCreate();
    } catch (...) {
        // Shown by the caller, once out of the system's frames.
        self->createError_ = std::current_exception();
        EndDialog(dialog, -1);
    }
    // The dialog gives itself the focus it wants.
    return FALSE;
}

} // namespace brimsel::win
