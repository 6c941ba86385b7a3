#pragma once

// The base of the program's dialogs: a window of the system's dialog class ("#32770") made from
// a template in memory, with no controls of its own, so that each dialog places its controls in
// pixels at its dpi. The dialog manager gives it Tab, Enter, Esc and the access keys.
#include <windows.h>

#include <exception>

namespace brimsel::win {

class WindowDialog {
public:
    WindowDialog() = default;
    /// Destroys the dialog should it still exist.
    virtual ~WindowDialog();
    WindowDialog(const WindowDialog&) = delete;
    WindowDialog& operator=(const WindowDialog&) = delete;

    HWND handle() const { return handle_; }

protected:
    /// Shows the dialog modally, owned by `owner`, and returns the result it ended with; the
    /// dialog is gone when this returns. Throws std::runtime_error when it cannot be made, and
    /// what its set-up threw.
    INT_PTR runModal(HWND owner, const wchar_t* caption, DWORD style);
    /// Ends the modal dialog with `result`.
    void end(INT_PTR result);

    /// Makes the controls; the dialog exists, hidden. May throw.
    virtual void onInitDialog() = 0;
    /// A command from a control or the dialog keys (IDOK for Enter without a default button,
    /// IDCANCEL for Esc and the close box). True when handled.
    virtual bool onCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
    /// Any message; by default WM_COMMAND goes to onCommand. The result is the dialog
    /// procedure's: FALSE lets the dialog manager act.
    virtual INT_PTR handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    /// Gives the dialog a client area of `width` by `height` pixels (already at its dpi) and puts
    /// it in the middle of the screen it is on.
    void sizeAndCentre(int width, int height);

private:
    static INT_PTR CALLBACK procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
    /// What the set-up threw, handed on to the caller once the system's frames are left.
    std::exception_ptr initError_;
};

} // namespace brimsel::win
