#include "SpeedButton.h"

#include "Dpi.h"
#include "GdiObject.h"
#include "Pictures.h"

#include <string>

namespace brimsel::win {
namespace {

// The button's own window procedure, kept in its user data, which the BUTTON class leaves free.
WNDPROC originalProcedure(HWND button)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(button, GWLP_USERDATA));
}

bool pointerInside(HWND button, LPARAM lParam)
{
    RECT client;
    GetClientRect(button, &client);
    const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return PtInRect(&client, point) != FALSE;
}

void reportClick(HWND button)
{
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

LRESULT CALLBACK speedButtonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        // Focused some other way than by our mouse handling (the dialog keys, a program):
        // hand the focus straight back to where it came from.
        if (wParam && IsWindow(reinterpret_cast<HWND>(wParam)))
            SetFocus(reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // The system button would take the focus here; a speed button only tracks the mouse.
        SetCapture(button);
        SendMessageW(button, BM_SETSTATE, TRUE, 0);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == button)
            SendMessageW(button, BM_SETSTATE, pointerInside(button, lParam), 0);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == button) {
            const bool inside = pointerInside(button, lParam);
            ReleaseCapture();
            if (inside)
                reportClick(button);
        }
        return 0;
    case WM_CAPTURECHANGED: SendMessageW(button, BM_SETSTATE, FALSE, 0); return 0;
    case BM_CLICK:
        if (IsWindowEnabled(button))
            reportClick(button);
        return 0;
    default: break;
    }
    return CallWindowProcW(originalProcedure(button), button, message, wParam, lParam);
}

} // namespace

void makeSpeedButton(HWND button)
{
    const LONG_PTR original =
        SetWindowLongPtrW(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&speedButtonProcedure));
    SetWindowLongPtrW(button, GWLP_USERDATA, original);
}

void drawSpeedButton(const DRAWITEMSTRUCT& item, HFONT font, const forms::PixelPicture* picture, unsigned dpi)
{
    const HDC dc = item.hDC;
    RECT face = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0u));

    const int length = GetWindowTextLengthW(item.hwndItem);
    std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(GetWindowTextW(item.hwndItem, caption.data(), length + 1)));

    const SelectedObject selected(dc, font);
    UINT format = DT_SINGLELINE | DT_VCENTER;
    if (item.itemState & ODS_NOACCEL)
        format |= DT_HIDEPREFIX;
    RECT textSize{0, 0, 0, 0};
    if (!caption.empty())
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textSize, format | DT_CALCRECT);

    // The picture and the caption are centred together, 4 pixels apart, as the classic speed
    // button lays them out; the face moves by a pixel as it is pressed in.
    const int pictureSize = picture ? scaled(forms::PictureSize, dpi) : 0;
    const int spacing = picture && !caption.empty() ? scaled(4, dpi) : 0;
    const int width = pictureSize + spacing + (textSize.right - textSize.left);
    const int shift = pushed ? 1 : 0;
    int left = item.rcItem.left + (item.rcItem.right - item.rcItem.left - width) / 2 + shift;
    if (picture) {
        const int top = item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - pictureSize) / 2 + shift;
        const forms::PixelPicture image =
            forms::buttonImage(*picture, disabled ? forms::PictureState::Disabled : forms::PictureState::Normal);
        drawPicture(dc, left, top, image, pictureSize);
        left += pictureSize + spacing;
    }
    if (caption.empty())
        return;
    RECT text{left, item.rcItem.top + shift, item.rcItem.right, item.rcItem.bottom + shift};
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColour = SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, format | DT_LEFT);
    SetTextColor(dc, previousColour);
    SetBkMode(dc, previousMode);
}

} // namespace brimsel::win
