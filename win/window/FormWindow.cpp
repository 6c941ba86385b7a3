/*
 * Turns a form's table into child windows and keeps their fonts, places and focus right. A row's
 * index ties the parts together: it picks the slot in `windows_`, gives the control its id and is
 * what accessKeyTarget returns. FormFonts gets its stretch from fittingStretch, which measures
 * through measureTextLines, and remakeFonts hands the finished fonts to the controls. A slot stays
 * null until create or adopt fills it, and the loops over the controls skip such rows.
 */
#include "FormWindow.h"

#include "Dpi.h"
#include "TextWidth.h"
#include "WindowFont.h"
#include "forms/FormAccessKeys.h"
#include "forms/TextStretch.h"
#include "platform/Win32Text.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace brimsel::win {
namespace {

int scaledWidth(const forms::Rect& bounds, unsigned dpi)
{
    const RECT place = scaledPlace(bounds, dpi);
    return place.right - place.left;
}

// The widths the form's text lines need in the form's fonts at `stretch`, against the widths
// laid out for them.
std::vector<forms::TextWidth> measureTextLines(HWND window, const forms::Form& form, unsigned dpi, int stretch)
{
    // Both fonts are made for this one stretch and dropped on return. The laid-out width is scaled
    // to the same dpi, so the two numbers of each pair are both in device pixels.
    std::vector<forms::TextWidth> texts;
    const Font regular = makeFormFont(dpi, false, stretch);
    const Font bold = makeFormFont(dpi, true, stretch);
    for (const forms::Control& row : form.controls)
        if (isTextLine(row)) {
            const HFONT font = row.bold ? bold.get() : regular.get();
            texts.push_back(
                {textExtent(window, font, platform::wideName(row.caption)).cx, scaledWidth(row.bounds, dpi)});
        }
    return texts;
}

} // namespace

std::wstring windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    // The extra element is room for the terminating null. The final resize uses the count really
    // copied, which leaves the null out: for "abc" the buffer holds 4 and the result 3.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

bool isTextLine(const forms::Control& row)
{
    const bool text = row.kind == forms::ControlKind::Label || row.kind == forms::ControlKind::StaticText
        || row.kind == forms::ControlKind::HyperLabel;
    return text && !row.caption.empty() && !row.clippedByParent;
}

RECT scaledPlace(const forms::Rect& bounds, unsigned dpi)
{
    // At 120 dpi a control from 1 to 2 ends at 3 (2.5 rounded up), and a neighbour starting at 2
    // starts at 3 as well. Adding a scaled width of 1 to the left edge at 1 would end it at 2 and
    // leave a gap.
    return RECT{scaled(bounds.left, dpi), scaled(bounds.top, dpi), scaled(bounds.right(), dpi),
                scaled(bounds.bottom(), dpi)};
}

// The fonts are made from `stretch_`, so it must stay declared before them: members are
// initialised in the order of their declaration.
FormFonts::FormFonts(HWND window, const forms::Form& form, unsigned dpi)
    : stretch_(forms::fittingStretch([&](int stretch) { return measureTextLines(window, form, dpi, stretch); })),
      regular_(makeFormFont(dpi, false, stretch_)), bold_(makeFormFont(dpi, true, stretch_))
{
}

FormControls::FormControls(const forms::Form& form) : form_(form), windows_(form.controls.size(), nullptr)
{
}

std::size_t FormControls::indexOf(std::string_view name) const
{
    // The subtraction gives an index only because controlNamed returns a reference to an element
    // of this form's own table, not to a copy.
    return static_cast<std::size_t>(&forms::controlNamed(form_, name) - form_.controls.data());
}

int FormControls::indexOf(HWND window) const
{
    // Rows without a window hold null, so searching for null, which GetFocus can return, would
    // wrongly find the first of them.
    if (!window)
        return -1;
    const auto found = std::find(windows_.begin(), windows_.end(), window);
    return found == windows_.end() ? -1 : static_cast<int>(found - windows_.begin());
}

HWND FormControls::create(std::size_t index, HWND parent, const ControlClass& kind)
{
    const forms::Control& control = row(index);
    DWORD style = WS_CHILD | WS_VISIBLE | kind.style;
    if (control.tabStop)
        style |= WS_TABSTOP;
    if (!control.enabled)
        style |= WS_DISABLED;
    const std::wstring caption = platform::wideName(control.caption);
    // For a child window the menu parameter carries the control id, which comes back in
    // WM_COMMAND.
    const HWND window =
        CreateWindowExW(kind.exStyle, kind.className, caption.c_str(), style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(idOf(index))), GetModuleHandleW(nullptr), nullptr);
    if (!window)
        throw std::runtime_error("Cannot create the control " + std::string(control.name));
    windows_.at(index) = window;
    return window;
}

void FormControls::remakeFonts(HWND window, unsigned dpi, FormFonts& fonts) const
{
    // Made before anything is changed: if this throws, the controls and `fonts` keep the old
    // fonts.
    FormFonts made(window, form_, dpi);
    setFonts(made, false);
    fonts = std::move(made);
}

void FormControls::setFonts(const FormFonts& fonts, bool redraw) const
{
    for (std::size_t index = 0; index < windows_.size(); ++index)
        if (windows_[index])
            SendMessageW(windows_[index], WM_SETFONT, reinterpret_cast<WPARAM>(fonts.of(row(index))), redraw);
}

void FormControls::publishTextWidths(const FormFonts& fonts) const
{
    for (std::size_t index = 0; index < windows_.size(); ++index)
        // A link measures and publishes its own text, in the font it owns.
        if (windows_[index] && isTextLine(row(index)) && row(index).kind != forms::ControlKind::HyperLabel)
            publishTextWidth(
                windows_[index],
                textExtent(windows_[index], fonts.of(row(index)), platform::wideName(row(index).caption)).cx);
}

void FormControls::forgetTextWidths() const
{
    // Links are included here, unlike in publishTextWidths, so the widths they published
    // themselves go too.
    for (std::size_t index = 0; index < windows_.size(); ++index)
        if (windows_[index] && isTextLine(row(index)))
            forgetTextWidth(windows_[index]);
}

void centreOnMonitor(HWND window, const forms::Form& form, DWORD style, DWORD exStyle, unsigned dpi)
{
    const RECT frame = windowRectForClient(form.clientWidth, form.clientHeight, style, exStyle, dpi);
    centreFrameOnMonitor(window, frame.right - frame.left, frame.bottom - frame.top);
}

void centreFrameOnMonitor(HWND window, int width, int height)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    // The monitor's own origin is added because it need not be at 0. On a monitor from 1920 to
    // 3840, a frame 640 wide starts at 1920 + (1920 - 640) / 2 = 2560.
    SetWindowPos(window, nullptr, screen.left + (screen.right - screen.left - width) / 2,
                 screen.top + (screen.bottom - screen.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FocusKeeper::activated(WPARAM wParam, const FormControls& controls, HWND fallback)
{
    // The low word tells how the activation changed, the high word whether the window is
    // minimised. Focus on a window outside `controls` leaves the earlier remembered control in
    // place.
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (controls.indexOf(focus) >= 0)
            last_ = focus;
    } else if (!HIWORD(wParam)) {
        SetFocus(last_ && IsWindowEnabled(last_) ? last_ : fallback);
    }
}

void FocusKeeper::focus(HWND control)
{
    last_ = control;
    SetFocus(control);
}

int accessKeyTarget(HWND window, const FormControls& controls, const MSG& message)
{
    // The message must be for this window or one of its descendants; keys meant for another window
    // of the program are left alone.
    if (!window || (message.hwnd != window && !IsChild(window, message.hwnd)))
        return -1;
    const forms::Form& form = controls.form();
    if (message.message == WM_CHAR) {
        // A key typed alone counts only on a control that takes no typed characters.
        const int focused = controls.indexOf(GetFocus());
        const std::vector<const forms::Control*> plain = forms::plainKeyControls(form);
        // Rows are compared by address, so `plain` must point into this same form's table. Without
        // a focused control of the form, a key typed alone is not taken.
        if (focused < 0
            || std::find(plain.begin(), plain.end(), &form.controls[static_cast<std::size_t>(focused)]) == plain.end())
            return -1;
    } else if (message.message != WM_SYSCHAR) {
        return -1;
    }
    // A control painted by its form has no window: its row says whether it is enabled.
    const auto takesKeyNow = [&](const forms::Control& row) {
        const HWND control = controls.at(static_cast<std::size_t>(&row - form.controls.data()));
        return control ? IsWindowEnabled(control) != FALSE && IsWindowVisible(control) != FALSE : row.enabled;
    };
    // The predicate is asked about the live state, so a control disabled or hidden since its
    // creation does not take the key.
    const forms::Control* target = forms::accessKeyControl(form, static_cast<char32_t>(message.wParam), takesKeyNow);
    if (!target)
        return -1;
    return static_cast<int>(target - form.controls.data());
}

void pressAccessKey(const FormControls& controls, std::size_t index)
{
    const HWND window = controls.at(index);
    if (forms::isWindowed(controls.row(index).kind))
        SetFocus(window);
    // Sent, not posted: a button's click has been handled by its parent when this returns.
    SendMessageW(window, BM_CLICK, 0, 0);
}

} // namespace brimsel::win
