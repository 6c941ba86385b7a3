/*
 * Presents a window's form as one accessible object whose children are numbered by order_, a list
 * of row indexes in reading order. Most questions go through answer(), which turns the child id
 * into a target and runs one of three branches: for the form, for a painted row, or for a row with
 * its own window, whose object is then asked. Focus, navigation and hit testing work the other
 * way, finding an id first and turning it into a VARIANT with childAnswer() or answerNumber().
 * Rows are read from source_ at each call, but their order is fixed at construction.
 */
#include "PaintedFormAccessible.h"

#include "AccessibleWindow.h"
#include "forms/ReadingOrder.h"

namespace brimsel::win {
namespace {

// Shared by the answers that are a plain number (a role, a state, a child id), so that the null
// test is made in one place.
HRESULT answerNumber(LONG number, VARIANT* out)
{
    if (!out)
        return E_POINTER;
    *out = childVariant(number);
    return S_OK;
}

// S_FALSE with VT_EMPTY tells the tool that the question was understood and there is nothing to
// name, which is not an error.
HRESULT answerNothing(VARIANT* out)
{
    if (!out)
        return E_POINTER;
    out->vt = VT_EMPTY;
    return S_FALSE;
}

} // namespace

// The source is kept by address, so it must live until forget() is called. order_ holds row
// indexes worked out here: rows added, removed or moved in the form afterwards would not be
// followed, and an index could then name the wrong row.
PaintedFormAccessible::PaintedFormAccessible(HWND window, const PaintedFormSource& source)
    : window_(window), source_(&source), order_(forms::readingOrder(source.form())),
      standard_(standardAccessible(window, OBJID_CLIENT)), own_(factsOf(source.form()))
{
}

// source_ keeps its address, but the methods that read it test window_ first, so it is not touched
// after this call even if a tool still holds the object.
void PaintedFormAccessible::forget()
{
    window_ = nullptr;
    standard_.Reset();
}

// With order_ {2, 0, 1}, child 1 is row 2 and child 3 is row 1. Child 4, a negative id or a
// VARIANT that is not VT_I4 gives Kind::None, which answer() turns into E_INVALIDARG.
PaintedFormAccessible::Target PaintedFormAccessible::targetOf(const VARIANT& child) const
{
    if (child.vt != VT_I4)
        return {};
    if (child.lVal == CHILDID_SELF)
        return {Target::Kind::Self, 0};
    if (child.lVal < 1 || static_cast<std::size_t>(child.lVal) > order_.size())
        return {};
    const std::size_t index = order_[static_cast<std::size_t>(child.lVal) - 1];
    // Whether the row has a window is asked at each call, not remembered.
    return {source_->windowAt(index) ? Target::Kind::Windowed : Target::Kind::Painted, index};
}

// The pointer is borrowed: the callers here use it at once and do not release it, so a source that
// added a reference for them would leak it.
IAccessible* PaintedFormAccessible::windowedObject(std::size_t index) const
{
    return source_->objectAt(index);
}

VARIANT PaintedFormAccessible::childAnswer(LONG id) const
{
    const Target target = targetOf(childVariant(id));
    if (target.kind != Target::Kind::Windowed)
        return childVariant(id);
    VARIANT result{};
    IAccessible* object = windowedObject(target.row);
    IDispatch* dispatch = nullptr;
    // QueryInterface adds the reference that the VARIANT carries away, for its receiver to clear.
    // Without an object the result stays VT_EMPTY, which answerFocus() and navigate() report as
    // S_FALSE.
    if (object && SUCCEEDED(object->QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(&dispatch)))) {
        result.vt = VT_DISPATCH;
        result.pdispVal = dispatch;
    }
    return result;
}

// No focus bits are set here: a painted row has no window that could take the focus, and select()
// refuses it.
LONG PaintedFormAccessible::paintedState(std::size_t index) const
{
    LONG state = 0;
    const forms::Control& control = row(index);
    if (!control.enabled)
        state |= STATE_SYSTEM_UNAVAILABLE;
    // Visibility is that of the whole window, as the painted rows share it.
    if (!IsWindowVisible(window_))
        state |= STATE_SYSTEM_INVISIBLE;
    if (source_->isPushed(index))
        state |= STATE_SYSTEM_PRESSED;
    const AccessibleFacts facts = factsOf(source_->form(), control);
    if (facts.isDefault)
        state |= STATE_SYSTEM_DEFAULT;
    if (facts.role == ROLE_SYSTEM_STATICTEXT)
        state |= STATE_SYSTEM_READONLY;
    return state;
}

// There is no child id to sort out here, so this does not pass through answer() and must test
// window_ itself.
HRESULT PaintedFormAccessible::answerParent(IDispatch** parent)
{
    if (!window_)
        return CO_E_OBJNOTCONNECTED;
    return standard_ ? standard_->get_accParent(parent) : E_NOTIMPL;
}

// Painted and windowed rows count alike, so the ids from 1 to this count are just those targetOf()
// accepts.
HRESULT PaintedFormAccessible::answerChildCount(long* count)
{
    if (!count)
        return E_POINTER;
    *count = static_cast<long>(order_.size());
    return window_ ? S_OK : CO_E_OBJNOTCONNECTED;
}

HRESULT PaintedFormAccessible::answerChild(VARIANT child, IDispatch** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // S_FALSE with a null object is how a painted row says that it is a simple element: the tool
    // goes on asking this object with the child id. A windowed row gives its own object, with a
    // reference added for the caller.
    return answer(
        child, [] { return E_INVALIDARG; }, [](std::size_t) { return S_FALSE; },
        [object](IAccessible& own, VARIANT) {
            return own.QueryInterface(__uuidof(IDispatch), reinterpret_cast<void**>(object));
        });
}

HRESULT PaintedFormAccessible::answerName(VARIANT child, BSTR* name)
{
    return answer(
        child, [&] { return answerText(own_.name, name); },
        [&](std::size_t index) { return answerText(factsOf(source_->form(), row(index)).name, name); },
        [&](IAccessible& own, VARIANT self) { return own.get_accName(self, name); });
}

HRESULT PaintedFormAccessible::answerValue(VARIANT child, BSTR* value)
{
    // The form and its painted rows have no value to give, so text can come only from the object
    // of a row with a window.
    return answer(
        child, [&] { return answerText({}, value); }, [&](std::size_t) { return answerText({}, value); },
        [&](IAccessible& own, VARIANT self) { return own.get_accValue(self, value); });
}

HRESULT PaintedFormAccessible::answerDescription(VARIANT child, BSTR* description)
{
    return answer(
        child, [&] { return answerText({}, description); }, [&](std::size_t) { return answerText({}, description); },
        [&](IAccessible& own, VARIANT self) { return own.get_accDescription(self, description); });
}

HRESULT PaintedFormAccessible::answerRole(VARIANT child, VARIANT* role)
{
    return answer(
        child, [&] { return answerNumber(own_.role, role); },
        [&](std::size_t index) { return answerNumber(factsOf(source_->form(), row(index)).role, role); },
        [&](IAccessible& own, VARIANT self) { return own.get_accRole(self, role); });
}

HRESULT PaintedFormAccessible::answerState(VARIANT child, VARIANT* state)
{
    return answer(
        child,
        [&] {
            VARIANT standard{};
            const bool known = standard_ && SUCCEEDED(standard_->get_accState(childVariant(CHILDID_SELF), &standard))
                && standard.vt == VT_I4;
            // The system's bits are kept and the focus bit is added when this window has the
            // focus. It is not cleared otherwise.
            LONG own = known ? standard.lVal : 0;
            if (GetFocus() == window_)
                own |= STATE_SYSTEM_FOCUSED;
            return answerNumber(own, state);
        },
        [&](std::size_t index) { return answerNumber(paintedState(index), state); },
        [&](IAccessible& own, VARIANT self) { return own.get_accState(self, state); });
}

HRESULT PaintedFormAccessible::answerShortcut(VARIANT child, BSTR* shortcut)
{
    return answer(
        child, [&] { return answerText({}, shortcut); },
        [&](std::size_t index) { return answerText(factsOf(source_->form(), row(index)).shortcut, shortcut); },
        [&](IAccessible& own, VARIANT self) { return own.get_accKeyboardShortcut(self, shortcut); });
}

HRESULT PaintedFormAccessible::answerFocus(VARIANT* focus)
{
    if (!focus)
        return E_POINTER;
    if (!window_)
        return CO_E_OBJNOTCONNECTED;
    const HWND focused = GetFocus();
    if (focused == window_)
        return answerNumber(CHILDID_SELF, focus);
    // Painted rows have a null window, so without the test of `focused` a missing focus would
    // match the first painted row.
    for (std::size_t id = 1; id <= order_.size(); ++id)
        if (focused && source_->windowAt(order_[id - 1]) == focused) {
            *focus = childAnswer(static_cast<LONG>(id));
            return focus->vt == VT_EMPTY ? S_FALSE : S_OK;
        }
    return answerNothing(focus);
}

HRESULT PaintedFormAccessible::answerSelection(VARIANT* selection)
{
    return answerNothing(selection);
}

HRESULT PaintedFormAccessible::answerDefaultAction(VARIANT child, BSTR* action)
{
    return answer(
        child, [&] { return answerText({}, action); },
        [&](std::size_t index) {
            // Painted rows have no check state to ask for, so the action is that of an unchecked
            // control.
            return answerText(defaultActionOf(factsOf(source_->form(), row(index)).role, false), action);
        },
        [&](IAccessible& own, VARIANT self) { return own.get_accDefaultAction(self, action); });
}

HRESULT PaintedFormAccessible::select(long flags, VARIANT child)
{
    return answer(
        child,
        [&] {
            // Taking the focus is the one flag acted on for the form itself. Others are accepted
            // without effect.
            if (flags & SELFLAG_TAKEFOCUS)
                SetFocus(window_);
            return S_OK;
        },
        [](std::size_t) { return E_NOTIMPL; },
        [&](IAccessible& own, VARIANT self) { return own.accSelect(flags, self); });
}

HRESULT PaintedFormAccessible::locate(long* left, long* top, long* width, long* height, VARIANT child)
{
    if (!left || !top || !width || !height)
        return E_POINTER;
    // The two corners are mapped together as a rectangle. With the client area's corner at 300,
    // 200 on the screen, a row at 10, 20 to 110, 45 gives left 310, top 220, width 100 and height
    // 25.
    const auto placeOnScreen = [&](RECT place) {
        MapWindowPoints(window_, HWND_DESKTOP, reinterpret_cast<POINT*>(&place), 2);
        *left = place.left;
        *top = place.top;
        *width = place.right - place.left;
        *height = place.bottom - place.top;
        return S_OK;
    };
    return answer(
        child,
        [&] {
            RECT client{};
            GetClientRect(window_, &client);
            return placeOnScreen(client);
        },
        [&](std::size_t index) { return placeOnScreen(source_->placeOf(index)); },
        [&](IAccessible& own, VARIANT self) { return own.accLocation(left, top, width, height, self); });
}

HRESULT PaintedFormAccessible::navigate(long direction, VARIANT start, VARIANT* end)
{
    if (!end)
        return E_POINTER;
    if (!window_)
        return CO_E_OBJNOTCONNECTED;
    const Target from = targetOf(start);
    if (from.kind == Target::Kind::None)
        return E_INVALIDARG;
    const auto last = static_cast<LONG>(order_.size());
    // Zero stands for no destination. A direction not handled below, such as up or left from a
    // child, leaves it so and ends in answerNothing().
    LONG to = 0;
    if (from.kind == Target::Kind::Self) {
        // First and last child are answered here, in reading order. Other moves from the form lead
        // to its neighbours outside, which the system's object knows.
        if (direction == NAVDIR_FIRSTCHILD)
            to = 1;
        else if (direction == NAVDIR_LASTCHILD)
            to = last;
        else
            return standard_ ? standard_->accNavigate(direction, start, end) : answerNothing(end);
    } else if (direction == NAVDIR_NEXT) {
        to = start.lVal + 1;
    } else if (direction == NAVDIR_PREVIOUS) {
        to = start.lVal - 1;
    }
    // One test covers both ends and the empty form. With four children, next from 4 gives 5 and
    // previous from 1 gives 0. With none, the first child would be 1, past a last of 0.
    if (to < 1 || to > last)
        return answerNothing(end);
    *end = childAnswer(to);
    return end->vt == VT_EMPTY ? S_FALSE : S_OK;
}

HRESULT PaintedFormAccessible::hitTest(long x, long y, VARIANT* child)
{
    if (!child)
        return E_POINTER;
    if (!window_)
        return CO_E_OBJNOTCONNECTED;
    // The tool gives screen coordinates, while the client rectangle, the child windows and the
    // painted rows are all measured in client coordinates.
    POINT point{x, y};
    ScreenToClient(window_, &point);
    RECT client{};
    GetClientRect(window_, &client);
    if (!PtInRect(&client, point))
        return answerNothing(child);
    // Gives window_ itself where no child window lies under the point. Hidden and transparent
    // children are passed over, so that what shows through them is found.
    const HWND under = ChildWindowFromPointEx(window_, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    const std::optional<std::size_t> painted = source_->paintedRowAt(point);
    for (std::size_t id = 1; id <= order_.size(); ++id) {
        const std::size_t index = order_[id - 1];
        const HWND own = source_->windowAt(index);
        // A child window covers what is painted beneath it, so a painted row counts only where no
        // child window was found. The test of `own` keeps a painted row's null from matching a
        // null `under`. A child window belonging to no row matches neither half, and the form
        // itself is the answer.
        if ((own && own == under) || (!own && (under == window_ || !under) && painted == index)) {
            *child = childAnswer(static_cast<LONG>(id));
            return S_OK;
        }
    }
    return answerNumber(CHILDID_SELF, child);
}

HRESULT PaintedFormAccessible::doDefaultAction(VARIANT child)
{
    return answer(
        child, [] { return DISP_E_MEMBERNOTFOUND; },
        [&](std::size_t index) {
            // The checks run in the same order as in ControlAccessible: no action first, then
            // disabled.
            if (defaultActionOf(factsOf(source_->form(), row(index)).role, false).empty())
                return DISP_E_MEMBERNOTFOUND;
            // The message below carries the child id, not the row index. With order_ {2, 0, 1}, a
            // click on row 2 posts 1, and the receiver must go through the same reading order to
            // find the row.
            if (!row(index).enabled)
                return E_FAIL;
            // Clicked once the tool's call has returned, as the pointer clicks it: it may open a
            // modal dialog.
            return PostMessageW(window_, defaultActionMessage(), static_cast<WPARAM>(child.lVal), 0) ? S_OK : E_FAIL;
        },
        [&](IAccessible& own, VARIANT self) { return own.accDoDefaultAction(self); });
}

} // namespace brimsel::win
