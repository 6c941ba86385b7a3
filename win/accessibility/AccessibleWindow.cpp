#include "AccessibleWindow.h"

#include <commctrl.h>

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

LRESULT CALLBACK AccessibleWindow::subclassProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                     UINT_PTR /*id*/, DWORD_PTR self)
{
    auto& accessible = *reinterpret_cast<AccessibleWindow*>(self);
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (IAccessible* object = accessible.object())
            return handOut(object, wParam);
    } else if (message == defaultActionMessage() && accessible.act_) {
        accessible.act_(wParam);
        return 0;
    } else if (message == WM_NCDESTROY) {
        accessible.detach();
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace brimsel::win
