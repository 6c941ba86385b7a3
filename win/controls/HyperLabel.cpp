#include "HyperLabel.h"

#include "forms/Contrast.h"
#include "platform/Win32Text.h"
#include "win/core/Shell.h"
#include "win/drawing/TextWidth.h"

#include <stdexcept>
#include <utility>

namespace brimsel::win {
namespace {

constexpr const wchar_t* ClassName = L"THyperLabel";

COLORREF toColorRef(forms::Colour colour)
{
    return RGB(forms::redOf(colour), forms::greenOf(colour), forms::blueOf(colour));
}

forms::Colour systemColour(int index)
{
    const COLORREF colour = GetSysColor(index);
    return forms::rgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

bool highContrastOn()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)
        && (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

// The colour a link is drawn in: the form's `colour`, unless high contrast is on or the colour
// would hardly stand out from the face it lies on (a dark scheme, where Wine does not tell that
// high contrast is on); then the system's colour of links, hot-tracking, where text reads on
// the face, else the face's own text colour.
COLORREF shownColour(forms::Colour colour)
{
    const forms::Colour face = systemColour(COLOR_BTNFACE);
    if (!highContrastOn() && forms::contrastRatio(colour, face) >= forms::MarkContrast)
        return toColorRef(colour);
    const forms::Colour link = systemColour(COLOR_HOTLIGHT);
    return toColorRef(forms::contrastRatio(link, face) >= forms::TextContrast ? link : systemColour(COLOR_BTNTEXT));
}

POINT pointOf(LPARAM lParam)
{
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace

void openWithShell(const std::string& url)
{
    const std::wstring wide = platform::wideName(url);
    shellExecute(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

THyperLabel::THyperLabel(HWND parent, int id, const std::string& caption, const std::string& url, LinkOpener openLink,
                         bool tabStop)
    : openLink_(std::move(openLink)), caption_(platform::wideName(caption))
{
    behaviour_.setUrl(url);
    WindowClass windowClass;
    windowClass.name = ClassName;
    create(windowClass, caption_.c_str(), WS_CHILD | WS_VISIBLE | (tabStop ? WS_TABSTOP : 0), 0, parent);
    SetWindowLongPtrW(handle(), GWLP_ID, id);
    showColour();
}

void THyperLabel::place(int left, int top, Font font)
{
    font_ = std::move(font);
    const SIZE size = textExtent(handle(), font_.get(), caption_);
    publishTextWidth(handle(), size.cx);
    SetWindowPos(handle(), nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle(), nullptr, TRUE);
}

void THyperLabel::showColour()
{
    SetPropW(handle(), HyperLabelColourProperty,
             reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(behaviour_.fontColour() | HyperLabelColourTag)));
}

void THyperLabel::apply(const forms::HyperLabelOutcome& outcome)
{
    if (outcome.colourChanged) {
        showColour();
        InvalidateRect(handle(), nullptr, TRUE);
    }
    if (outcome.openLink)
        open();
}

void THyperLabel::open()
{
    if (!openLink_ || behaviour_.url().empty())
        return;
    // A copy, so that an opener that replaces itself keeps running.
    const LinkOpener opener = openLink_;
    opener(behaviour_.url());
}

bool THyperLabel::isOver(LPARAM lParam) const
{
    RECT client{};
    GetClientRect(handle(), &client);
    return PtInRect(&client, pointOf(lParam)) != FALSE;
}

void THyperLabel::trackLeave()
{
    // The system says once when the pointer leaves; it is asked again at each entry.
    if (trackingLeave_)
        return;
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = handle();
    trackingLeave_ = TrackMouseEvent(&track) != FALSE;
}

void THyperLabel::follow(const forms::HyperLabelNotices& notices)
{
    apply(forms::deliver(behaviour_, notices));
}

void THyperLabel::moved(LPARAM lParam)
{
    const bool inside = isOver(lParam);
    // Uncaptured, a move reaches the label only over it, and the system's leave notice tells when
    // the pointer goes; captured, the label sees every move and finds its own crossings.
    if (inside && GetCapture() != handle())
        trackLeave();
    follow(pointer_.pointerMoved(inside));
}

void THyperLabel::pressed(forms::PointerButton button, LPARAM lParam)
{
    const bool inside = isOver(lParam);
    const forms::HyperLabelNotices notices = pointer_.buttonPressed(button, inside);
    if (pointer_.isCaptured() && GetCapture() != handle())
        SetCapture(handle());
    if (inside)
        trackLeave();
    follow(notices);
}

void THyperLabel::released(forms::PointerButton button, LPARAM lParam)
{
    const bool inside = isOver(lParam);
    const forms::HyperLabelNotices notices = pointer_.buttonReleased(button, inside);
    if (!pointer_.isCaptured() && GetCapture() == handle())
        ReleaseCapture();
    // The leave notice was given up while the label held the pointer.
    if (inside)
        trackLeave();
    follow(notices);
}

void THyperLabel::paint()
{
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(handle(), &paint);
    RECT client{};
    GetClientRect(handle(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const SelectedObject selected(dc, font_.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, shownColour(behaviour_.fontColour()));
    DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &client,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    // What was just painted, in the font selected for it, for the checks from outside.
    publishTextWidth(handle(), drawnWidth(dc, caption_));
    // The focus is shown once the keyboard is in use, as the system's controls show it.
    if (GetFocus() == handle() && !(SendMessageW(handle(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS))
        DrawFocusRect(dc, &client);
    EndPaint(handle(), &paint);
}

LRESULT THyperLabel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_SETCURSOR: SetCursor(LoadCursorW(nullptr, IDC_HAND)); return TRUE;
    case WM_GETDLGCODE: return dialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_KEYDOWN:
        if (wParam == VK_RETURN || wParam == VK_SPACE) {
            open();
            return 0;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE: InvalidateRect(handle(), nullptr, TRUE); break;
    case WM_MOUSEMOVE: moved(lParam); return 0;
    case WM_MOUSELEAVE:
        trackingLeave_ = false;
        // While the label holds the capture its own moves tell the crossings.
        if (GetCapture() != handle())
            follow(pointer_.pointerMoved(false));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: pressed(forms::PointerButton::Left, lParam); return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: pressed(forms::PointerButton::Right, lParam); return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: pressed(forms::PointerButton::Middle, lParam); return 0;
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK: pressed(forms::PointerButton::Other, lParam); return TRUE;
    case WM_LBUTTONUP: released(forms::PointerButton::Left, lParam); return 0;
    case WM_RBUTTONUP: released(forms::PointerButton::Right, lParam); return 0;
    case WM_MBUTTONUP: released(forms::PointerButton::Middle, lParam); return 0;
    case WM_XBUTTONUP: released(forms::PointerButton::Other, lParam); return TRUE;
    case WM_CAPTURECHANGED:
        // Taken away by another window (a dialog shown, Alt+Tab): the release never reaches the
        // label, which stays pressed, as on the classic desktop; only the routing lets go.
        if (reinterpret_cast<HWND>(lParam) != handle())
            pointer_.captureLost();
        return 0;
    default: break;
    }
    return Window::handleMessage(message, wParam, lParam);
}

LRESULT THyperLabel::dialogCode(const MSG* message) const
{
    if (message && message->message == WM_KEYDOWN && message->wParam == VK_RETURN)
        return DLGC_WANTMESSAGE;
    if (message && message->message == WM_CHAR && message->wParam == L'\r')
        return DLGC_WANTMESSAGE;
    return 0;
}

void THyperLabel::onDestroy()
{
    RemovePropW(handle(), HyperLabelColourProperty);
    forgetTextWidth(handle());
}

} // namespace brimsel::win
