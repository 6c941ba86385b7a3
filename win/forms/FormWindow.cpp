#include "FormWindow.h"

#include "platform/Win32Text.h"
#include "win/accessibility/ControlAccessible.h"
#include "win/controls/Panel.h"
#include "win/drawing/Dpi.h"
#include "win/drawing/TextWidth.h"
#include "win/drawing/WindowFont.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace brimsel::win {

using forms::ControlKind;

FormWindow::FormWindow(const forms::Form& form, LinkOpener openLink)
    : form_(form), openLink_(std::move(openLink)), controls_(form)
{
}

bool FormWindow::handleAccessKey(const MSG& message)
{
    return pressTarget(controls_.accessKeyTarget(handle(), message));
}

bool FormWindow::handleFieldKey(const MSG& message)
{
    return pressTarget(controls_.fieldKeyTarget(handle(), message));
}

bool FormWindow::pressTarget(int target)
{
    if (target < 0)
        return false;
    controls_.press(static_cast<std::size_t>(target));
    return true;
}

HWND FormWindow::firstInTabOrder() const
{
    const forms::Control* first = nullptr;
    for (const forms::Control& row : form_.controls)
        if (row.tabStop && row.tabOrder && (!first || *row.tabOrder < *first->tabOrder))
            first = &row;
    return first ? controls_.named(first->name) : nullptr;
}

void FormWindow::build()
{
    fonts_ = FormFonts(handle(), form_, dpi());
    accessible_ = std::make_unique<AccessibleWindow>(
        handle(), [this] { return makeAccessible(); }, [this](WPARAM child) { onAccessibleAction(child); });
    createControls();
    stackControls();
    layOut();
    centreOnMonitor(scaled(form_.clientWidth, dpi()), scaled(form_.clientHeight, dpi()));
}

void FormWindow::createControls()
{
    // In the table's order, which puts each panel before the controls that lie on it.
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        if (paints(index))
            continue;
        const forms::Control& row = controls_.row(index);
        const HWND parent = row.parent.empty() ? handle() : controls_.named(row.parent);
        if (!parent)
            throw std::logic_error(std::string(row.name) + " comes before its panel " + std::string(row.parent));
        controls_.create(index, parent, openLink_);
        if (row.kind == ControlKind::Bevel)
            controls_.onDraw(row.name, [edge = row.edge](const DRAWITEMSTRUCT& item) {
                drawPanelFace(item.hDC, item.rcItem, edge);
            });
    }
}

void FormWindow::stackControls()
{
    // Tab and the arrow keys follow the children's z-order, and overlapping children are drawn
    // in it: first the controls in the tab order, in that order, then the others, each above
    // those before it in the table, as the table draws them.
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < controls_.size(); ++index)
        if (controls_.at(index))
            order.push_back(index);
    std::stable_sort(order.begin(), order.end(), [this](std::size_t first, std::size_t second) {
        const forms::Control& one = controls_.row(first);
        const forms::Control& other = controls_.row(second);
        if (one.tabOrder.has_value() != other.tabOrder.has_value())
            return one.tabOrder.has_value();
        return one.tabOrder ? *one.tabOrder < *other.tabOrder : first > second;
    });
    std::map<HWND, HWND> lowestSoFar;
    for (const std::size_t index : order) {
        const HWND window = controls_.at(index);
        const auto below = lowestSoFar.find(GetParent(window));
        SetWindowPos(window, below == lowestSoFar.end() ? HWND_TOP : below->second, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        lowestSoFar[GetParent(window)] = window;
    }
}

void FormWindow::layOut()
{
    for (std::size_t index = 0; index < controls_.size(); ++index)
        if (controls_.at(index))
            placeControl(index, scaledPlace(controls_.row(index).bounds, dpi()));
    afterLayOut();
    publishTextWidths();
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void FormWindow::placeControl(std::size_t index, const RECT& place)
{
    const forms::Control& row = controls_.row(index);
    const HWND window = controls_.at(index);
    if (row.kind == ControlKind::HyperLabel) {
        // A link sizes itself to its caption, in the form's font underlined.
        FontRequest linkFont;
        linkFont.pixels = fonts_.pixels();
        linkFont.underline = true;
        controls_.objectAt<THyperLabel>(index).place(place.left, place.top, makeFont(linkFont));
        return;
    }
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.of(row)), FALSE);
    int left = place.left;
    int width = place.right - place.left;
    int height = place.bottom - place.top;
    if (row.autoSize) {
        // The label takes the size of its text, keeping the edge it is aligned to.
        const SIZE size = textExtent(window, fonts_.of(row), platform::wideName(row.caption));
        if (row.alignment == forms::Alignment::Right)
            left = place.right - size.cx;
        width = size.cx;
        height = size.cy;
    }
    SetWindowPos(window, nullptr, left, place.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::publishTextWidths()
{
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        const forms::Control& row = controls_.row(index);
        // A link measures and publishes its own text, in the font it owns.
        if (!isTextLine(row) || row.kind == ControlKind::HyperLabel)
            continue;
        const HWND window = controls_.at(index);
        const int width = textExtent(window ? window : handle(), fonts_.of(row), platform::wideName(row.caption)).cx;
        if (window)
            published_.publish(window, width);
        else if (paints(index))
            published_.publishPainted(handle(), row.name, width);
    }
}

LRESULT FormWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        // A dialog keeps its own focus.
        if (isDialog())
            break;
        focus_.activated(wParam, controls_, firstInTabOrder());
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
            PostMessageW(handle(), TellFocus, 0, 0);
        return 0;
    case TellFocus: tellFocus(); return 0;
    case WM_DESTROY: published_.forgetAll(); break;
    default: break;
    }
    return Window::handleMessage(message, wParam, lParam);
}

void FormWindow::tellFocus()
{
    // The system tells a screen reader of the focus moving between controls, but not of the
    // focus a window placed as it became active (Wine tells no foreground change either): at
    // start-up a reader would say nothing until the first key. Told once the activation is
    // complete, while the window still has it.
    const HWND focus = GetFocus();
    if (GetActiveWindow() == handle() && focus && IsChild(handle(), focus))
        NotifyWinEvent(EVENT_OBJECT_FOCUS, focus, OBJID_CLIENT, CHILDID_SELF);
}

bool FormWindow::onCommand(int id, int code, HWND /*control*/)
{
    return controls_.notify(id, code);
}

bool FormWindow::onDrawItem(const DRAWITEMSTRUCT& item)
{
    return controls_.draw(item);
}

ComPtr<AccessibleObject> FormWindow::makeAccessible()
{
    // Its controls in the order a sighted user reads them, not the order they are stacked in for
    // Tab and for drawing.
    return brimsel::win::makeAccessible<ControlAccessible>(handle(), factsOf(form_), controls_.windowsInReadingOrder());
}

std::optional<SIZE> FormWindow::clientSizeAt(unsigned dpi) const
{
    return SIZE{scaled(form_.clientWidth, dpi), scaled(form_.clientHeight, dpi)};
}

void FormWindow::onDpiChanged()
{
    // The controls are switched to the new fonts before the old ones they still use are deleted.
    FormFonts previous = std::exchange(fonts_, FormFonts(handle(), form_, dpi()));
    layOut();
}

} // namespace brimsel::win
