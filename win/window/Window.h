#pragma once

// The base of the program's windows: it owns its HWND, registers its window class the first
// time a window of that class is made, and turns the messages it handles into virtual calls.
#include <windows.h>

namespace brimsel::win {

/// What a window class is registered with.
struct WindowClass {
    const wchar_t* name = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HBRUSH background = nullptr;
};

class Window {
public:
    Window() = default;
    /// Destroys the window if it still exists, without calling back into the destroyed object.
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND handle() const { return handle_; }

protected:
    /// Makes the window, registering `windowClass` first if this process has not yet done so.
    /// Throws std::runtime_error, with the system's reason, when the system refuses either.
    void create(const WindowClass& windowClass, const wchar_t* caption, DWORD style, DWORD exStyle, HWND owner);

    /// Every message of the window; by default the handlers below, then DefWindowProc.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    /// A command from a child control or an accelerator. True when handled.
    virtual bool onCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
    /// An owner-drawn child control to paint. True when drawn.
    virtual bool onDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
    /// The window moved to a monitor of another dpi, or that monitor's dpi changed; `suggested`
    /// is where the system proposes to put it.
    virtual void onDpiChanged(unsigned /*dpi*/, const RECT& /*suggested*/) {}
    /// The close box, Alt+F4 or the system menu's Close: by default the window is destroyed.
    virtual void onClose();
    /// The window is being destroyed; its children still exist.
    virtual void onDestroy() {}

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
};

} // namespace brimsel::win
