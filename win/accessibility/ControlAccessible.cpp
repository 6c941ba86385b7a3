/*
 * Answers accessibility calls about one control's window by choosing between the facts the program
 * gave and the system's standard object for the same client area. Questions about the control
 * itself (its name, role, state, shortcut and default action) are answered from facts_ and the
 * live window. Most other questions pass through delegated() to the standard object. The state
 * joins both sources. forget() clears window_, and from then on calls end in delegated(), which
 * fails with CO_E_OBJNOTCONNECTED.
 */
#include "ControlAccessible.h"

#include "AccessibleWindow.h"

namespace brimsel::win {
namespace {

// The roles that take the focus when enabled, whether or not Tab stops on them.
bool focusable(LONG role)
{
    switch (role) {
    case ROLE_SYSTEM_TEXT:
    case ROLE_SYSTEM_PUSHBUTTON:
    case ROLE_SYSTEM_CHECKBUTTON:
    case ROLE_SYSTEM_LINK:
    case ROLE_SYSTEM_LIST:
    case ROLE_SYSTEM_COMBOBOX: return true;
    default: return false;
    }
}

// The text of the item a combo box shows; empty for none.
std::wstring selectedItem(HWND combo)
{
    // CB_GETCURSEL gives CB_ERR when no item is chosen. The length is then not asked for, and that
    // case leaves by the same test as a failed length.
    const LRESULT selected = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    const LRESULT length = selected == CB_ERR ? CB_ERR : SendMessageW(combo, CB_GETLBTEXTLEN, selected, 0);
    if (length == CB_ERR)
        return {};
    // CB_GETLBTEXT also writes a terminating null, which CB_GETLBTEXTLEN does not count: a text of
    // 5 characters needs a buffer of 6, cut back to 5 below.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(combo, CB_GETLBTEXT, selected, reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied == CB_ERR ? 0 : static_cast<std::size_t>(copied));
    return text;
}

} // namespace

// The system's object is fetched once, here, and kept until forget(), so the window must already
// exist.
ControlAccessible::ControlAccessible(HWND window, AccessibleFacts facts, std::vector<HWND> children)
    : window_(window), facts_(std::move(facts)), children_(std::move(children)),
      standard_(standardAccessible(window, OBJID_CLIENT))
{
}

// A tool may hold its COM reference longer than the window lives. Clearing the handle keeps later
// calls from reaching a destroyed window, or another one that has been given the same handle.
void ControlAccessible::forget()
{
    window_ = nullptr;
    standard_.Reset();
}

bool ControlAccessible::checked() const
{
    // The role is tested first, so BM_GETCHECK goes to check boxes alone. A box in the
    // indeterminate state compares unequal and counts as unchecked.
    return facts_.role == ROLE_SYSTEM_CHECKBUTTON && SendMessageW(window_, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Reads the window afresh at each call, so a control disabled or hidden since the last question is
// told as it is now. The caller must have tested window_.
LONG ControlAccessible::ownState() const
{
    LONG state = 0;
    const bool enabled = IsWindowEnabled(window_) != FALSE;
    if (!enabled)
        state |= STATE_SYSTEM_UNAVAILABLE;
    if (!IsWindowVisible(window_) || facts_.hidden)
        state |= STATE_SYSTEM_INVISIBLE;
    if (enabled && focusable(facts_.role))
        state |= STATE_SYSTEM_FOCUSABLE;
    // GetFocus knows the focus of the calling thread's message queue alone, so this bit depends on
    // the call running on the window's own thread.
    if (GetFocus() == window_)
        state |= STATE_SYSTEM_FOCUSED;
    if (checked())
        state |= STATE_SYSTEM_CHECKED;
    if (facts_.isDefault)
        state |= STATE_SYSTEM_DEFAULT;
    if (facts_.role == ROLE_SYSTEM_LINK)
        state |= STATE_SYSTEM_LINKED;
    // The style is read from the window, so a later EM_SETREADONLY shows here. The role is tested
    // first because the same bit has another meaning in other window classes.
    if (facts_.role == ROLE_SYSTEM_TEXT && (GetWindowLongPtrW(window_, GWL_STYLE) & ES_READONLY))
        state |= STATE_SYSTEM_READONLY;
    if (facts_.role == ROLE_SYSTEM_STATICTEXT)
        state |= STATE_SYSTEM_READONLY;
    return state;
}

HRESULT ControlAccessible::answerParent(IDispatch** parent)
{
    return delegated([&](IAccessible& standard) { return standard.get_accParent(parent); });
}

HRESULT ControlAccessible::answerChildCount(long* count)
{
    // The same test as in answerChild(): the count and the children must come from the same list,
    // or a tool would ask for ids that mean something else.
    if (window_ && !children_.empty()) {
        if (!count)
            return E_POINTER;
        *count = static_cast<long>(children_.size());
        return S_OK;
    }
    return delegated([&](IAccessible& standard) { return standard.get_accChildCount(count); });
}

HRESULT ControlAccessible::answerChild(VARIANT child, IDispatch** object)
{
    // A tool that lists the children (AccessibleChildren) asks for them one by one: the object
    // each child window hands out (the program's own, which names it), in reading order.
    if (window_ && !children_.empty() && child.vt == VT_I4 && child.lVal >= 1
        && static_cast<std::size_t>(child.lVal) <= children_.size()) {
        // Ids count from 1. With three named children, id 3 is children_[2], while 0 and 4 fail
        // the range test and go to the system's object.
        if (!object)
            return E_POINTER;
        ComPtr<IAccessible> found = windowAccessible(children_[static_cast<std::size_t>(child.lVal) - 1], OBJID_CLIENT);
        *object = found.Detach();
        // Detach() passed the reference to the caller, who must release it. A child window that
        // gave no object becomes a failure, not a success with null.
        return *object ? S_OK : E_FAIL;
    }
    return delegated([&](IAccessible& standard) { return standard.get_accChild(child, object); });
}

HRESULT ControlAccessible::answerName(VARIANT child, BSTR* name)
{
    // An empty name is still the program's answer: the system's name is not used in its place,
    // unlike the description, which falls back when empty.
    if (window_ && isSelf(child))
        return answerText(facts_.name, name);
    return delegated([&](IAccessible& standard) { return standard.get_accName(child, name); });
}

HRESULT ControlAccessible::answerValue(VARIANT child, BSTR* value)
{
    // A drop-down list's value is the item it shows, which the system's object under Wine does
    // not tell.
    if (window_ && isSelf(child) && facts_.role == ROLE_SYSTEM_COMBOBOX)
        return answerText(selectedItem(window_), value);
    return delegated([&](IAccessible& standard) { return standard.get_accValue(child, value); });
}

HRESULT ControlAccessible::answerDescription(VARIANT child, BSTR* description)
{
    if (window_ && isSelf(child) && !facts_.description.empty())
        return answerText(facts_.description, description);
    return delegated([&](IAccessible& standard) { return standard.get_accDescription(child, description); });
}

HRESULT ControlAccessible::answerRole(VARIANT child, VARIANT* role)
{
    if (window_ && isSelf(child)) {
        if (!role)
            return E_POINTER;
        *role = childVariant(facts_.role);
        return S_OK;
    }
    return delegated([&](IAccessible& standard) { return standard.get_accRole(child, role); });
}

HRESULT ControlAccessible::answerState(VARIANT child, VARIANT* state)
{
    if (window_ && isSelf(child)) {
        if (!state)
            return E_POINTER;
        // What the system sees (selected, pressed, protected...) and what the program knows.
        VARIANT standard{};
        // A failed call, or an answer that is no number, counts as no bits, which leaves
        // ownState() to stand alone.
        const bool known = standard_ && SUCCEEDED(standard_->get_accState(child, &standard)) && standard.vt == VT_I4;
        // These two bits are taken out because ownState() decides them both ways. The rest can
        // only be added to: a disabled button the system calls focusable and pressed comes out
        // pressed and unavailable, no longer focusable.
        const LONG theirs = known ? standard.lVal & ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_INVISIBLE) : 0;
        *state = childVariant(theirs | ownState());
        return S_OK;
    }
    return delegated([&](IAccessible& standard) { return standard.get_accState(child, state); });
}

HRESULT ControlAccessible::answerShortcut(VARIANT child, BSTR* shortcut)
{
    if (window_ && isSelf(child))
        return answerText(facts_.shortcut, shortcut);
    return delegated([&](IAccessible& standard) { return standard.get_accKeyboardShortcut(child, shortcut); });
}

HRESULT ControlAccessible::answerFocus(VARIANT* focus)
{
    return delegated([&](IAccessible& standard) { return standard.get_accFocus(focus); });
}

HRESULT ControlAccessible::answerSelection(VARIANT* selection)
{
    return delegated([&](IAccessible& standard) { return standard.get_accSelection(selection); });
}

HRESULT ControlAccessible::answerDefaultAction(VARIANT child, BSTR* action)
{
    // The word depends on the check state as well as the role, so it is worked out at each call.
    if (window_ && isSelf(child))
        return answerText(defaultActionOf(facts_.role, checked()), action);
    return delegated([&](IAccessible& standard) { return standard.get_accDefaultAction(child, action); });
}

HRESULT ControlAccessible::select(long flags, VARIANT child)
{
    return delegated([&](IAccessible& standard) { return standard.accSelect(flags, child); });
}

HRESULT ControlAccessible::locate(long* left, long* top, long* width, long* height, VARIANT child)
{
    return delegated([&](IAccessible& standard) { return standard.accLocation(left, top, width, height, child); });
}

HRESULT ControlAccessible::navigate(long direction, VARIANT start, VARIANT* end)
{
    return delegated([&](IAccessible& standard) { return standard.accNavigate(direction, start, end); });
}

HRESULT ControlAccessible::hitTest(long x, long y, VARIANT* child)
{
    return delegated([&](IAccessible& standard) { return standard.accHitTest(x, y, child); });
}

HRESULT ControlAccessible::doDefaultAction(VARIANT child)
{
    if (window_ && isSelf(child)) {
        // A role without an action is told apart from a disabled control: the first gives
        // DISP_E_MEMBERNOTFOUND even when the control is disabled too, the second E_FAIL. S_OK
        // means that the message was posted, not that the action has been done.
        if (defaultActionOf(facts_.role, checked()).empty())
            return DISP_E_MEMBERNOTFOUND;
        if (!IsWindowEnabled(window_))
            return E_FAIL;
        // Done once the tool's call has returned: the action may open a modal dialog.
        return PostMessageW(window_, defaultActionMessage(), CHILDID_SELF, 0) ? S_OK : E_FAIL;
    }
    return delegated([&](IAccessible& standard) { return standard.accDoDefaultAction(child); });
}

} // namespace brimsel::win
