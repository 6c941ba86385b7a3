#pragma once

// The base of the program's windows and dialogs. A window of a class of the program's own and a
// dialog of the system's class ("#32770") go through the same window procedure: one dispatch of
// the messages into the handlers below, one barrier that keeps exceptions from crossing the
// system's frames, and one handling of a change of dpi.
#include <windows.h>

#include <exception>
#include <optional>
#include <string>

namespace brimsel::win {

/// What a window class is registered with.
struct WindowClass {
    const wchar_t* name = nullptr;
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HBRUSH background = nullptr;
};

/// Throws std::runtime_error with `what` and the system's last error.
[[noreturn]] void throwLastError(const char* what);

/// The text a window shows.
std::wstring windowText(HWND window);

class Window {
public:
    Window() = default;
    /// Destroys the window if it still exists, without calling back into the destroyed object.
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND handle() const { return handle_; }
    /// The dpi the window is laid out for: its monitor's when it was made, and the one the
    /// system names each time it moves to a monitor of another.
    unsigned dpi() const { return dpi_; }

protected:
    /// Makes the window, registering `windowClass` first if this process has not yet done so.
    /// Throws std::runtime_error, with the system's reason, when the system refuses either.
    void create(const WindowClass& windowClass, const wchar_t* caption, DWORD style, DWORD exStyle, HWND owner);

    /// Shows the window as a modal dialog of the system's class, owned by `owner`, and returns
    /// the result it ended with; the dialog has no controls of its own and is gone when this
    /// returns. onCreate makes its controls; what it throws is thrown here, once the system's
    /// frames are left, and so is std::runtime_error when the dialog cannot be made.
    INT_PTR runModalDialog(HWND owner, const wchar_t* caption, DWORD style);
    /// Ends the modal dialog with `result`.
    void endModalDialog(INT_PTR result);
    bool isDialog() const { return dialogDefault_ != nullptr; }

    /// Gives the window a client area of `width` by `height` pixels and puts it in the middle of
    /// the monitor it is on.
    void centreOnMonitor(int width, int height);

    /// Every message of the window: the handlers below, then the system's default handling.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    /// What the system does with a message none of the handlers took: DefWindowProc, or the
    /// dialog manager's handling for a dialog.
    LRESULT defaultHandling(UINT message, WPARAM wParam, LPARAM lParam);

    /// A dialog is made, hidden: it makes its controls. May throw.
    virtual void onCreate() {}
    /// A command from a child control, an accelerator or the dialog keys (IDOK for Enter,
    /// IDCANCEL for Esc). True when handled.
    virtual bool onCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
    /// An owner-drawn child control to paint. True when drawn.
    virtual bool onDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
    /// The client area the window wants at `dpi`, so that the system suggests a frame that holds
    /// it exactly when the window moves to a monitor of that dpi; none to let the system scale.
    virtual std::optional<SIZE> clientSizeAt(unsigned /*dpi*/) const { return std::nullopt; }
    /// dpi() has changed: the window lays itself out again. The core then moves it to the
    /// rectangle the system suggests.
    virtual void onDpiChanged() {}
    /// The close box, Alt+F4 or the system menu's Close. True when handled; otherwise a window is
    /// destroyed, and a dialog gets IDCANCEL.
    virtual bool onClose() { return false; }
    /// The window is being destroyed; its children still exist.
    virtual void onDestroy() {}

private:
    void attach(HWND window);
    /// Gives the window a client area of `width` by `height` pixels, its top left where it is.
    void fitClientArea(int width, int height);
    void changeDpi(unsigned dpi, const RECT& suggested);
    bool answerScaledSize(unsigned dpi, SIZE& frame) const;

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
    unsigned dpi_ = 96;
    /// The dialog manager's procedure of a dialog, which the window procedure stands in front of.
    WNDPROC dialogDefault_ = nullptr;
    /// What onCreate threw, handed on to the caller once the system's frames are left.
    std::exception_ptr createError_;
};

} // namespace brimsel::win
