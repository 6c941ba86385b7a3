#include "AccessibleWindow.h"

#include "win/core/ErrorReporter.h"

#include <commctrl.h>

#include <optional>
#include <utility>

namespace brimsel::win {

UINT defaultActionMessage()
{
    static const UINT message = RegisterWindowMessageW(L"BrimselAccessibleDefaultAction");
    return message;
}

AccessibleWindow::AccessibleWindow(HWND window, MakeObject make, DefaultAction act)
    : window_(window), make_(std::move(make)), act_(std::move(act))
{
    if (!SetWindowSubclass(window_, &AccessibleWindow::subclassProcedure, 0, reinterpret_cast<DWORD_PTR>(this)))
        window_ = nullptr;
}

AccessibleWindow::~AccessibleWindow()
{
    detach();
}

void AccessibleWindow::detach()
{
    if (window_)
        RemoveWindowSubclass(window_, &AccessibleWindow::subclassProcedure, 0);
    window_ = nullptr;
    if (object_)
        object_->forget();
    object_.Reset();
}

IAccessible* AccessibleWindow::object()
{
    if (!object_ && window_ && make_)
        object_ = make_();
    return object_.Get();
}

std::optional<LRESULT> AccessibleWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (IAccessible* made = object())
            return handOut(made, wParam);
    } else if (message == defaultActionMessage() && act_) {
        act_(wParam);
        return 0;
    } else if (message == WM_NCDESTROY) {
        detach();
    }
    return std::nullopt;
}

LRESULT CALLBACK AccessibleWindow::subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                     UINT_PTR /*id*/, DWORD_PTR self)
{
    // No exception may cross the system's frames: what making the object or the default action
    // throws is reported, and the window handles the message as it would without the subclass.
    const std::optional<LRESULT> answer = guarded(
        window, [&] { return reinterpret_cast<AccessibleWindow*>(self)->handle(message, wParam, lParam); },
        [] { return std::optional<LRESULT>(); });
    return answer ? *answer : DefSubclassProc(window, message, wParam, lParam);
}

} // namespace brimsel::win
