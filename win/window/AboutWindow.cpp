#include "AboutWindow.h"

#include "Dpi.h"
#include "TextWidth.h"
#include "WindowFont.h"
#include "forms/FormTables.h"
#include "platform/Win32Text.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace brimsel::win {
namespace {

using forms::ControlKind;

constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// The raised title's face, with its size at 96 dpi.
FontRequest titleFontRequest()
{
    FontRequest request;
    request.face = L"Times New Roman";
    request.points = 0;
    request.pixelsAt96 = 21;
    request.bold = true;
    request.italic = true;
    return request;
}

// The links' face is the dialog's, underlined, and narrowed as much as the dialog's font.
FontRequest linkFontRequest(int stretch)
{
    FontRequest request;
    request.underline = true;
    request.stretch = stretch;
    return request;
}

COLORREF toColorRef(forms::Colour colour)
{
    return RGB(forms::redOf(colour), forms::greenOf(colour), forms::blueOf(colour));
}

bool isTitleCopy(const forms::Control& row)
{
    return row.kind == ControlKind::Label && row.clippedByParent;
}

} // namespace

TAboutForm::TAboutForm(LinkOpener openLink)
    : form_(forms::aboutForm()), openLink_(std::move(openLink)), controls_(form_)
{
}

INT_PTR TAboutForm::showModal(HWND owner)
{
    const std::wstring caption = platform::wideName(form_.caption);
    return runModal(owner, caption.c_str(), Style);
}

void TAboutForm::onInitDialog()
{
    dpi_ = dpiForWindow(handle());
    fonts_ = FormFonts(handle(), form_, dpi_);
    titleFont_ = makeFont(titleFontRequest(), dpi_);
    createControls();
    for (std::size_t index = 0; index < form_.controls.size(); ++index)
        placeControl(index);
    controls_.publishTextWidths(fonts_);
    // Drawn in the table's order, each over the ones before it: the last one on top.
    for (const HWND control : controls_.windows())
        SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    sizeAndCentre(scaled(form_.clientWidth, dpi_), scaled(form_.clientHeight, dpi_));
    SetFocus(controls_.named("ButtonOk"));
}

void TAboutForm::createControls()
{
    // Panels first, so that what lies on them has its parent; then every control in the
    // table's order.
    for (std::size_t index = 0; index < form_.controls.size(); ++index)
        if (form_.controls[index].kind == ControlKind::Panel) {
            panel_ = std::make_unique<AboutPanel>(handle(), FormControls::idOf(index));
            controls_.adopt(index, panel_->handle());
        }
    for (std::size_t index = 0; index < form_.controls.size(); ++index) {
        const forms::Control& row = form_.controls[index];
        const HWND parent = row.parent.empty() ? handle() : controls_.named(row.parent);
        if (!controls_.at(index))
            createControl(index, parent);
    }
}

HWND TAboutForm::createControl(std::size_t index, HWND parent)
{
    const forms::Control& row = form_.controls[index];
    DWORD style = WS_CLIPSIBLINGS;
    switch (row.kind) {
    case ControlKind::HyperLabel: {
        links_.push_back(std::make_unique<THyperLabel>(parent, FormControls::idOf(index), std::string(row.caption),
                                                       std::string(row.url), openLink_));
        controls_.adopt(index, links_.back()->handle());
        return links_.back()->handle();
    }
    case ControlKind::PushButton: {
        const HWND button = controls_.create(index, parent, {L"BUTTON", style | BS_DEFPUSHBUTTON | WS_TABSTOP, 0});
        SendMessageW(handle(), DM_SETDEFID, static_cast<WPARAM>(FormControls::idOf(index)), 0);
        return button;
    }
    case ControlKind::Bevel: style |= SS_OWNERDRAW; break;
    case ControlKind::Label:
        if (isTitleCopy(row))
            style |= SS_OWNERDRAW;
        else
            style |= row.alignment == forms::Alignment::Right ? SS_RIGHT
                : row.alignment == forms::Alignment::Centre   ? SS_CENTER
                                                              : SS_LEFT;
        break;
    default:
        // The About form has no other kinds; a table that gains one needs this dialog to learn it.
        throw std::logic_error("The About dialog cannot make the control " + std::string(row.name));
    }
    return controls_.create(index, parent, {L"STATIC", style, 0});
}

void TAboutForm::placeControl(std::size_t index)
{
    const forms::Control& row = form_.controls[index];
    const HWND window = controls_.at(index);
    const RECT place = scaledPlace(row.bounds, dpi_);
    if (row.kind == ControlKind::HyperLabel) {
        const auto link = std::find_if(links_.begin(), links_.end(),
                                       [window](const auto& label) { return label->handle() == window; });
        (*link)->place(place.left, place.top, makeFont(linkFontRequest(fonts_.stretch()), dpi_));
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

void TAboutForm::drawTitle(const DRAWITEMSTRUCT& item)
{
    // The title copies have transparent backgrounds: each shows the panel's face and every copy
    // drawn up to and including itself, at their places, so the navy copy lies over the white.
    const HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    const SelectedObject selected(dc, titleFont_.get());
    SetBkMode(dc, TRANSPARENT);
    RECT own{};
    GetWindowRect(item.hwndItem, &own);
    for (std::size_t index = 0; index < form_.controls.size(); ++index) {
        const forms::Control& row = form_.controls[index];
        if (!isTitleCopy(row))
            continue;
        RECT copy{};
        GetWindowRect(controls_.at(index), &copy);
        RECT place{copy.left - own.left, copy.top - own.top, copy.right - own.left, copy.bottom - own.top};
        SetTextColor(dc, toColorRef(row.textColour.value_or(forms::clBlack)));
        const std::wstring caption = platform::wideName(row.caption);
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &place,
                  DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        if (controls_.at(index) == item.hwndItem)
            break;
    }
}

bool TAboutForm::onCommand(int commandId, int code, HWND /*control*/)
{
    // "&Ok" by a click, its key or Enter; Esc, which the dialog keys send as IDCANCEL, closes
    // with the same result, as the form's cancel button is "&Ok" too.
    if ((commandId == FormControls::idOf(controls_.indexOf("ButtonOk")) && code == BN_CLICKED) || commandId == IDOK
        || commandId == IDCANCEL) {
        end(IDOK);
        return true;
    }
    return false;
}

INT_PTR TAboutForm::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE: end(IDCANCEL); return TRUE;
    case WM_DESTROY: controls_.forgetTextWidths(); break;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const std::size_t index = static_cast<std::size_t>(item.CtlID - FirstControlId);
        if (index >= form_.controls.size())
            return FALSE;
        if (form_.controls[index].kind == ControlKind::Bevel) {
            RECT frame = item.rcItem;
            FillRect(item.hDC, &frame, GetSysColorBrush(COLOR_BTNFACE));
            DrawEdge(item.hDC, &frame, BDR_SUNKENOUTER, BF_RECT);
        } else {
            drawTitle(item);
        }
        return TRUE;
    }
    default: break;
    }
    return WindowDialog::handleMessage(message, wParam, lParam);
}

} // namespace brimsel::win
