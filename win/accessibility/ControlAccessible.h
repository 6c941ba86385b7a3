#pragma once

// The accessible object of a control or a window that has a window of its own: the system's own
// object for it, with the name, role, key, state and default action the program gives it, which
// the system cannot know (a field named by a label that is painted, a link drawn by the
// program, a message box as an alert). What the system knows better (places, children, values,
// moves between objects) is the system's object's answer.
#include "AccessibleFacts.h"
#include "AccessibleObject.h"

namespace brimsel::win {

class ControlAccessible final : public AccessibleObject {
public:
    /// The object of `window`'s client area, saying `facts`; its default action is posted to
    /// `window` as the message defaultActionMessage() (AccessibleWindow.h).
    ControlAccessible(HWND window, AccessibleFacts facts);

    void forget() override;

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;

private:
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
    ComPtr<IAccessible> standard_;
};

} // namespace brimsel::win
