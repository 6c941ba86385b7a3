/*
 * Routes the commands, drawing requests and keys of a form's window to per-row actions, with one
 * index shared by the form's table, rows_ and, offset by FirstControlId, the control ids. create()
 * fills a row's window; onClick(), onNotify() and onDraw() fill its actions by name. notify() and
 * draw() then find the row by id, while accessKeyTarget() and fieldKeyTarget() only name a row,
 * which press() can act on.
 */
#include "FormControls.h"

#include "forms/Accessibility.h"
#include "forms/FormAccessKeys.h"
#include "forms/ReadingOrder.h"
#include "win/accessibility/ControlAccessible.h"

#include <algorithm>
#include <optional>

namespace brimsel::win {

// The form is held by reference and must outlive this object. Its table must keep its length and
// place, since rows_ is sized once and indices are found by subtracting addresses in it.
FormControls::FormControls(const forms::Form& form) : form_(form), rows_(form.controls.size())
{
}

std::size_t FormControls::indexOf(std::string_view name) const
{
    return static_cast<std::size_t>(&forms::controlNamed(form_, name) - form_.controls.data());
}

int FormControls::indexOf(HWND window) const
{
    // Rows without a window hold null too, so a null search would otherwise match the first of
    // them.
    if (!window)
        return -1;
    const auto found =
        std::find_if(rows_.begin(), rows_.end(), [window](const Row& entry) { return entry.window == window; });
    return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

void FormControls::create(std::size_t index, HWND parent, const LinkOpener& openLink)
{
    MadeControl made = makeControl(row(index), idOf(index), parent, openLink);
    Row& entry = rows_.at(index);
    entry.window = made.window;
    entry.object = std::move(made.object);
    // Both callbacks capture this, so the object must stay at its address while the row's
    // accessible window can call them.
    entry.accessible = std::make_unique<AccessibleWindow>(
        entry.window,
        [this, index] {
            // A panel's children are read in reading order, as the window's are.
            return makeAccessible<ControlAccessible>(at(index), factsOf(form_, row(index)),
                                                     windowsInReadingOrder(row(index).name));
        },
        [this, index](WPARAM) { act(index); });
}

std::vector<HWND> FormControls::windowsInReadingOrder(std::string_view parent) const
{
    std::vector<HWND> windows;
    for (const std::size_t index : forms::readingOrder(form_, parent))
        if (const HWND window = at(index))
            windows.push_back(window);
    return windows;
}

IAccessible* FormControls::accessibleAt(std::size_t index) const
{
    const Row& entry = rows_.at(index);
    return entry.accessible ? entry.accessible->object() : nullptr;
}

void FormControls::act(std::size_t index) const
{
    // A link is opened through its object; other controls get BM_CLICK, which a button turns into
    // the BN_CLICKED that notify() receives.
    if (row(index).kind == forms::ControlKind::HyperLabel)
        objectAt<THyperLabel>(index).open();
    else
        SendMessageW(at(index), BM_CLICK, 0, 0);
}

void FormControls::onClick(std::string_view name, std::function<void()> action)
{
    rows_.at(indexOf(name)).click = std::move(action);
}

void FormControls::onNotify(std::string_view name, int code, std::function<void()> action)
{
    rows_.at(indexOf(name)).notifications.emplace_back(code, std::move(action));
}

void FormControls::onDraw(std::string_view name, std::function<void(const DRAWITEMSTRUCT&)> draw)
{
    rows_.at(indexOf(name)).draw = std::move(draw);
}

bool FormControls::click(std::size_t index) const
{
    const std::function<void()>& action = rows_.at(index).click;
    if (!action)
        return false;
    action();
    return true;
}

const FormControls::Row* FormControls::rowOfId(int id) const
{
    // Id 103 gives row 3, while IDOK, which is 1, gives -99 and so no row.
    const int index = id - FirstControlId;
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size())
        return nullptr;
    return &rows_[static_cast<std::size_t>(index)];
}

bool FormControls::notify(int id, int code) const
{
    const Row* entry = rowOfId(id);
    if (!entry)
        return false;
    // A click action takes precedence over any BN_CLICKED action set with onNotify(), which runs
    // only where the row has none.
    if (code == BN_CLICKED && entry->click)
        return click(static_cast<std::size_t>(id - FirstControlId));
    // The first action registered for a code wins; a second one for the same code is not reached.
    for (const auto& [wanted, action] : entry->notifications)
        if (wanted == code) {
            action();
            return true;
        }
    return false;
}

bool FormControls::draw(const DRAWITEMSTRUCT& item) const
{
    const Row* entry = rowOfId(static_cast<int>(item.CtlID));
    if (!entry || !entry->draw || entry->window != item.hwndItem)
        return false;
    entry->draw(item);
    return true;
}

int FormControls::accessKeyTarget(HWND window, const MSG& message) const
{
    // Messages for other windows of the thread, such as another form, must not press controls
    // here.
    if (!window || (message.hwnd != window && !IsChild(window, message.hwnd)))
        return -1;
    if (message.message == WM_CHAR) {
        // A key typed alone counts only on a control that takes no typed characters.
        const int focused = indexOf(GetFocus());
        const std::vector<const forms::Control*> plain = forms::plainKeyControls(form_);
        // Rows are compared by address, and the test for -1 comes first because the cast would
        // turn it into a huge index.
        if (focused < 0
            || std::find(plain.begin(), plain.end(), &form_.controls[static_cast<std::size_t>(focused)]) == plain.end())
            return -1;
    } else if (message.message != WM_SYSCHAR) {
        return -1;
    }
    // A control painted by its form has no window: its row says whether it is enabled.
    const auto takesKeyNow = [&](const forms::Control& candidate) {
        const HWND control = at(static_cast<std::size_t>(&candidate - form_.controls.data()));
        return control ? IsWindowEnabled(control) != FALSE && IsWindowVisible(control) != FALSE : candidate.enabled;
    };
    const forms::Control* target = forms::accessKeyControl(form_, static_cast<char32_t>(message.wParam), takesKeyNow);
    if (!target)
        return -1;
    return static_cast<int>(target - form_.controls.data());
}

namespace {

// The key of a field's that `message` is, if any.
std::optional<forms::FieldKey> fieldKeyOf(const MSG& message)
{
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN)
        return forms::FieldKey::Enter;
    // F4 with Alt held arrives as WM_SYSKEYDOWN, so Alt+F4 does not match and still closes the
    // window.
    if (message.message == WM_KEYDOWN && message.wParam == VK_F4)
        return forms::FieldKey::F4;
    // With Alt held, the system sends the arrow as a system key.
    if (message.message == WM_SYSKEYDOWN && message.wParam == VK_DOWN)
        return forms::FieldKey::AltDown;
    return std::nullopt;
}

} // namespace

int FormControls::fieldKeyTarget(HWND window, const MSG& message) const
{
    const std::optional<forms::FieldKey> key = fieldKeyOf(message);
    if (!key || !window || (message.hwnd != window && !IsChild(window, message.hwnd)))
        return -1;
    // Only a row's own window counts: a key sent to a child inside a control finds no row and
    // presses nothing.
    const int focused = indexOf(message.hwnd);
    if (focused < 0)
        return -1;
    const forms::Control* target = forms::fieldKeyTarget(form_, row(static_cast<std::size_t>(focused)), *key);
    if (!target)
        return -1;
    const auto index = static_cast<std::size_t>(target - form_.controls.data());
    const HWND control = at(index);
    // A painted row has no window to ask, so the form's table answers for it. Unlike
    // accessKeyTarget(), this does not test whether the window is visible.
    if (control ? !IsWindowEnabled(control) : !target->enabled)
        return -1;
    return static_cast<int>(index);
}

void FormControls::press(std::size_t index) const
{
    const HWND window = at(index);
    if (!window) {
        click(index);
        return;
    }
    // The focus moves before the click, so a field being left handles its loss of focus before the
    // click's action runs.
    if (forms::isWindowed(row(index).kind))
        SetFocus(window);
    SendMessageW(window, BM_CLICK, 0, 0);
}

} // namespace brimsel::win
