#pragma once

// The accessible object of a control or a window that has a window of its own: the system's own
// object for it, with the name, role, key, state and default action the program gives it, which
// the system cannot know (a field named by a label that is painted, a link drawn by the
// program, a message box as an alert). What the system knows better (places, children, values,
// moves between objects) is the system's object's answer.
#include "AccessibleFacts.h"
#include "AccessibleObject.h"

#include <vector>

namespace brimsel::win {

class ControlAccessible final : public AccessibleObject {
public:
    /// The object of `window`'s client area, saying `facts`; its default action is posted to
    /// `window` as the message defaultActionMessage() (AccessibleWindow.h). Its children are the
    /// system's, in the order the system keeps the child windows (the order they are stacked
    /// in), unless `children` names them in the order they are to be read.
    ControlAccessible(HWND window, AccessibleFacts facts, std::vector<HWND> children = {});

    void forget() override;
    HWND window() const override { return window_; }

private:
    // What it answers a tool, behind the barrier of AccessibleObject's methods.
    HRESULT answerParent(IDispatch** parent) override;
    HRESULT answerChildCount(long* count) override;
    HRESULT answerChild(VARIANT child, IDispatch** object) override;
    HRESULT answerName(VARIANT child, BSTR* name) override;
    HRESULT answerValue(VARIANT child, BSTR* value) override;
    HRESULT answerDescription(VARIANT child, BSTR* description) override;
    HRESULT answerRole(VARIANT child, VARIANT* role) override;
    HRESULT answerState(VARIANT child, VARIANT* state) override;
    HRESULT answerShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT answerFocus(VARIANT* focus) override;
    HRESULT answerSelection(VARIANT* selection) override;
    HRESULT answerDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT select(long flags, VARIANT child) override;
    HRESULT locate(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT navigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT hitTest(long x, long y, VARIANT* child) override;
    HRESULT doDefaultAction(VARIANT child) override;

    /// `call` made on the system's object; fails when the window is gone or has none.
    template <typename Call>
    HRESULT delegated(Call call) const
    {
        if (!window_)
            return CO_E_OBJNOTCONNECTED;
        return standard_ ? call(*standard_.Get()) : E_NOTIMPL;
    }
    bool checked() const;
    LONG ownState() const;

    HWND window_;
    AccessibleFacts facts_;
    std::vector<HWND> children_;
    ComPtr<IAccessible> standard_;
};

} // namespace brimsel::win
