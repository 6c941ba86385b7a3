/*
 * Draws a form's labels and speed buttons on the form's own window and turns that window's mouse
 * messages into button clicks. Its vectors run parallel to form.controls, so one index finds a
 * row, its place and its picture. layOut has to come before painting and hit testing, since until
 * then each place is an empty rectangle that meets nothing. followMouse records the held row and
 * whether the pointer is inside it, and invalidates the button as they change; paintRow reads both
 * values when the repaint arrives.
 */
#include "PaintedControls.h"

#include "SpeedButton.h"
#include "platform/Win32Text.h"
#include "win/drawing/Dpi.h"
#include "win/drawing/GdiObject.h"
#include "win/drawing/Pictures.h"

namespace brimsel::win {
namespace {

using forms::ControlKind;

UINT labelFormat(forms::Alignment alignment)
{
    // A label that does not wrap its words, its tabs expanded, as the classic label draws.
    switch (alignment) {
    case forms::Alignment::Centre: return DT_EXPANDTABS | DT_CENTER;
    case forms::Alignment::Right: return DT_EXPANDTABS | DT_RIGHT;
    case forms::Alignment::Left: break;
    }
    return DT_EXPANDTABS | DT_LEFT;
}

POINT pointOf(LPARAM lParam)
{
    // The casts to short keep the sign: while the pointer is captured it can lie left of or above
    // the window, and -5 arrives as the word 65531.
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace

PaintedControls::PaintedControls(const forms::Form& form)
    : form_(form), painted_(form.controls.size(), false), places_(form.controls.size(), RECT{}),
      pictures_(form.controls.size())
{
    for (std::size_t index = 0; index < form.controls.size(); ++index) {
        const forms::Control& row = form.controls[index];
        // A label or speed button that has a parent stays false here, so paint and rowAt pass over
        // it, although its place and picture are still filled in.
        painted_[index] =
            row.parent.empty() && (row.kind == ControlKind::Label || row.kind == ControlKind::SpeedButton);
        if (row.picture)
            pictures_[index] = forms::pictureOf(*row.picture);
    }
}

bool PaintedControls::paints(std::size_t index) const
{
    return painted_.at(index);
}

void PaintedControls::layOut(unsigned dpi)
{
    dpi_ = dpi;
    for (std::size_t index = 0; index < places_.size(); ++index)
        places_[index] = scaledPlace(form_.controls[index].bounds, dpi);
}

void PaintedControls::paint(HDC dc, const RECT& dirty, const FormFonts& fonts, bool showAccessKeys) const
{
    for (std::size_t index = 0; index < places_.size(); ++index) {
        RECT meeting{};
        // IntersectRect also fails for an empty rectangle, so a row of no size is skipped.
        if (painted_[index] && IntersectRect(&meeting, &places_[index], &dirty))
            paintRow(dc, index, fonts, showAccessKeys);
    }
}

void PaintedControls::paintRow(HDC dc, std::size_t index, const FormFonts& fonts, bool showAccessKeys) const
{
    const forms::Control& row = form_.controls[index];
    const std::wstring caption = platform::wideName(row.caption);
    if (row.kind == ControlKind::SpeedButton) {
        // An empty held_ equals no index, not even 0, so the first row is not drawn pushed when
        // nothing is held.
        const SpeedButtonLook look{held_ == index && pointerInside_, row.enabled, showAccessKeys};
        const std::optional<forms::PixelPicture>& picture = pictures_[index];
        drawSpeedButton(dc, places_[index], caption, look, fonts.of(row), picture ? &*picture : nullptr, dpi_);
        return;
    }
    const SelectedObject selected(dc, fonts.of(row));
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColour = SetTextColor(dc, GetSysColor(row.enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    RECT place = places_[index];
    // DT_HIDEPREFIX drops only the underline; the ampersand itself is still taken out of the text.
    const UINT format = labelFormat(row.alignment) | (showAccessKeys ? 0u : DT_HIDEPREFIX);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &place, format);
    // The rows share one device context, so the colour and mode go back before the next is drawn.
    SetTextColor(dc, previousColour);
    SetBkMode(dc, previousMode);
}

std::optional<std::size_t> PaintedControls::rowAt(POINT point) const
{
    // The test comes before the decrement, so the unsigned index cannot wrap: three rows are tried
    // as 2, 1, 0.
    for (std::size_t index = places_.size(); index-- > 0;)
        if (painted_[index] && PtInRect(&places_[index], point))
            return index;
    return std::nullopt;
}

std::optional<std::size_t> PaintedControls::buttonAt(POINT point) const
{
    // The topmost row is found first and judged afterwards, so a disabled button also shields an
    // enabled one beneath it.
    const std::optional<std::size_t> row = rowAt(point);
    if (row && form_.controls[*row].kind == ControlKind::SpeedButton && form_.controls[*row].enabled)
        return row;
    return std::nullopt;
}

void PaintedControls::redraw(HWND window, std::size_t index) const
{
    InvalidateRect(window, &places_[index], TRUE);
}

std::optional<std::size_t> PaintedControls::followMouse(HWND window, UINT message, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    // In a window class that takes double clicks, the second of two quick presses arrives as this
    // message; without the case it would not push the button.
    case WM_LBUTTONDBLCLK:
        held_ = buttonAt(pointOf(lParam));
        if (held_) {
            pointerInside_ = true;
            SetCapture(window);
            redraw(window, *held_);
        }
        break;
    case WM_MOUSEMOVE:
        if (held_) {
            const POINT point = pointOf(lParam);
            const bool inside = PtInRect(&places_[*held_], point) != FALSE;
            if (inside != pointerInside_) {
                pointerInside_ = inside;
                redraw(window, *held_);
            }
        }
        break;
    case WM_LBUTTONUP:
        if (held_) {
            const POINT point = pointOf(lParam);
            const std::size_t released = *held_;
            const bool clicked = PtInRect(&places_[released], point) != FALSE;
            // The state is cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back here
            // at once; that case then finds nothing held. The copy in released still names the row
            // to return.
            held_.reset();
            pointerInside_ = false;
            redraw(window, released);
            if (GetCapture() == window)
                ReleaseCapture();
            return clicked ? std::optional<std::size_t>(released) : std::nullopt;
        }
        break;
    case WM_CAPTURECHANGED:
        // Released, or taken away by another window or a box: the button comes up unclicked.
        if (held_) {
            redraw(window, *held_);
            held_.reset();
            pointerInside_ = false;
        }
        break;
    default: break;
    }
    return std::nullopt;
}

} // namespace brimsel::win
