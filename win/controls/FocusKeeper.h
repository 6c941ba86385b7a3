#pragma once

// A window that is not a dialog keeps no focus of its own across activations: this gives the
// control that had the focus back when the window is active again, as a dialog does.
#include <windows.h>

namespace brimsel::win {

class FormControls;

class FocusKeeper {
public:
    /// Acts on WM_ACTIVATE of a window whose controls are `controls`: remembers the focused
    /// control when it is deactivated, and when it is activated (not minimised) focuses that
    /// one again, or `fallback` when none was focused or it is disabled now.
    void activated(WPARAM wParam, const FormControls& controls, HWND fallback);
    /// Focuses `control` and remembers it.
    void focus(HWND control);
    bool remembers() const { return last_ != nullptr; }

private:
    HWND last_ = nullptr;
};

} // namespace brimsel::win
