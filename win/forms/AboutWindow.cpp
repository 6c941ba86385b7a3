#include "AboutWindow.h"

#include "forms/FormTables.h"
#include "forms/Pictures.h"
#include "platform/Win32Text.h"
#include "win/controls/Panel.h"
#include "win/drawing/Dpi.h"
#include "win/drawing/WindowFont.h"

#include <string>
#include <utility>

namespace brimsel::win {
namespace {

// A single border, with the system menu and the close box; no modal frame, which would keep the
// title bar from showing the dialog's icon.
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The raised title's face, bold italic, 21 pixels high at 96 dpi.
Font makeTitleFont(unsigned dpi)
{
    FontRequest request;
    request.face = L"Times New Roman";
    request.fallbackFace = L"Liberation Serif";
    request.pixels = scaled(21, dpi);
    request.bold = true;
    request.italic = true;
    return makeFont(request);
}

COLORREF toColorRef(forms::Colour colour)
{
    return RGB(forms::redOf(colour), forms::greenOf(colour), forms::blueOf(colour));
}

bool isTitleCopy(const forms::Control& row)
{
    return row.kind == forms::ControlKind::Label && row.clippedByParent;
}

} // namespace

TAboutForm::TAboutForm(LinkOpener openLink) : FormWindow(forms::aboutForm(), std::move(openLink))
{
    controls().onClick("ButtonOk", [this] { endModalDialog(IDOK); });
    for (const forms::Control& row : form().controls)
        if (isTitleCopy(row))
            controls().onDraw(row.name, [this](const DRAWITEMSTRUCT& item) { drawTitle(item); });
}

INT_PTR TAboutForm::showModal(HWND owner)
{
    const std::wstring caption = platform::wideName(form().caption);
    return runModalDialog(owner, caption.c_str(), Style);
}

void TAboutForm::onCreate()
{
    titleFont_ = makeTitleFont(dpi());
    build();
    // "&Ok" is the default button, and starts with the focus.
    const HWND ok = control("ButtonOk");
    SendMessageW(handle(), DM_SETDEFID, static_cast<WPARAM>(GetDlgCtrlID(ok)), 0);
    showIcon();
    SetFocus(ok);
}

void TAboutForm::showIcon()
{
    const std::optional<forms::PixelPicture> picture = forms::pictureOf(forms::Picture::AboutIcon);
    if (!picture)
        return;
    icon_ = makeIcon(*picture, GetSystemMetrics(SM_CXICON));
    smallIcon_ = makeIcon(*picture, GetSystemMetrics(SM_CXSMICON));
    SendMessageW(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.get()));
    SendMessageW(handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
}

void TAboutForm::drawTitle(const DRAWITEMSTRUCT& item) const
{
    // The title's copies let the panel show through them: each draws the panel's face and edge
    // where it lies, then every copy drawn up to and including itself, so that the navy copy
    // lies over the white one.
    const HDC dc = item.hDC;
    RECT own{};
    GetWindowRect(item.hwndItem, &own);
    const HWND panel = GetParent(item.hwndItem);
    RECT face{};
    GetWindowRect(panel, &face);
    OffsetRect(&face, -own.left, -own.top);
    const forms::Control& panelRow = controls().row(static_cast<std::size_t>(controls().indexOf(panel)));
    drawPanelFace(dc, face, panelRow.edge);

    const SelectedObject selected(dc, titleFont_.get());
    SetBkMode(dc, TRANSPARENT);
    for (std::size_t index = 0; index < controls().size(); ++index) {
        const forms::Control& row = controls().row(index);
        if (!isTitleCopy(row))
            continue;
        RECT copy{};
        GetWindowRect(controls().at(index), &copy);
        OffsetRect(&copy, -own.left, -own.top);
        SetTextColor(dc, toColorRef(row.textColour.value_or(forms::clBlack)));
        const std::wstring caption = platform::wideName(row.caption);
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &copy,
                  DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        if (controls().at(index) == item.hwndItem)
            break;
    }
}

bool TAboutForm::onCommand(int id, int code, HWND control)
{
    // Enter and Esc close it as "&Ok" does, the form's default and cancel button.
    if (id == IDOK || id == IDCANCEL) {
        endModalDialog(IDOK);
        return true;
    }
    return FormWindow::onCommand(id, code, control);
}

bool TAboutForm::onClose()
{
    endModalDialog(IDCANCEL);
    return true;
}

void TAboutForm::onDpiChanged()
{
    titleFont_ = makeTitleFont(dpi());
    FormWindow::onDpiChanged();
}

} // namespace brimsel::win
