#pragma once

// Makes a window answer assistive technology: its WM_GETOBJECT for its client area hands out an
// accessible object, made the first time a tool asks, so that a program no tool looks at pays
// nothing for it; and the default action a tool asks of it runs once the tool's call has
// returned, as a posted message, since it may open a modal dialog.
#include "AccessibleObject.h"

#include <functional>
#include <optional>

namespace brimsel::win {

/// The message an accessible object posts to its window to have its default action done; its
/// wParam names the child (CHILDID_SELF, or what the object numbers its painted children by).
UINT defaultActionMessage();

class AccessibleWindow {
public:
    using MakeObject = std::function<ComPtr<AccessibleObject>()>;
    using DefaultAction = std::function<void(WPARAM child)>;

    /// Subclasses `window` (the system's SetWindowSubclass): `make` makes its object when first
    /// asked, and `act` does the default actions posted to it.
    AccessibleWindow(HWND window, MakeObject make, DefaultAction act);
    /// Leaves the window as it was, and the object made, if a tool still holds it, without it.
    ~AccessibleWindow();
    AccessibleWindow(const AccessibleWindow&) = delete;
    AccessibleWindow& operator=(const AccessibleWindow&) = delete;

    /// The window's object, made now if no tool has asked for it yet; null once it is gone.
    IAccessible* object();

private:
    static LRESULT CALLBACK subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                              DWORD_PTR self);
    /// The answer to a message the subclass takes; none for one the window handles itself.
    std::optional<LRESULT> handle(UINT message, WPARAM wParam, LPARAM lParam);
    void detach();

    HWND window_;
    MakeObject make_;
    DefaultAction act_;
    ComPtr<AccessibleObject> object_;
};

} // namespace brimsel::win
