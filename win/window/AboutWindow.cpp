#include "AboutWindow.h"

#include "Dpi.h"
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
// A control's id is its row in the form plus this, as in the main window.
constexpr int FirstControlId = 100;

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

FontRequest linkFontRequest()
{
    FontRequest request;
    request.underline = true;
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

TAboutForm::TAboutForm(LinkOpener openLink) : form_(forms::aboutForm()), openLink_(std::move(openLink))
{
}

INT_PTR TAboutForm::showModal(HWND owner)
{
    const std::wstring caption = platform::wideName(form_.caption);
    return runModal(owner, caption.c_str(), Style);
}

void TAboutForm::createHidden(HWND owner)
{
    const std::wstring caption = platform::wideName(form_.caption);
    WindowDialog::createHidden(owner, caption.c_str(), Style);
}

int TAboutForm::id(std::size_t index) const
{
    return FirstControlId + static_cast<int>(index);
}

std::size_t TAboutForm::indexOf(std::string_view name) const
{
    return static_cast<std::size_t>(&forms::controlNamed(form_, name) - form_.controls.data());
}

void TAboutForm::onInitDialog()
{
    dpi_ = dpiForWindow(handle());
    font_ = makeFormFont(dpi_);
    titleFont_ = makeFont(titleFontRequest(), dpi_);
    controls_.assign(form_.controls.size(), nullptr);
    // Panels first, so that what lies on them has its parent; then every control in the
    // table's order.
    for (std::size_t index = 0; index < form_.controls.size(); ++index)
        if (form_.controls[index].kind == ControlKind::Panel) {
            panel_ = std::make_unique<AboutPanel>(handle(), id(index));
            controls_[index] = panel_->handle();
        }
    for (std::size_t index = 0; index < form_.controls.size(); ++index) {
        const forms::Control& row = form_.controls[index];
        const HWND parent = row.parent.empty() ? handle() : controls_.at(indexOf(row.parent));
        if (!controls_[index])
            controls_[index] = createControl(index, parent);
    }
    for (std::size_t index = 0; index < form_.controls.size(); ++index)
        placeControl(index);
    // Drawn in the table's order, each over the ones before it: the last one on top.
    for (const HWND control : controls_)
        SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    sizeAndCentre(scaled(form_.clientWidth, dpi_), scaled(form_.clientHeight, dpi_));
    SetFocus(controls_[indexOf("ButtonOk")]);
}

HWND TAboutForm::createControl(std::size_t index, HWND parent)
{
    const forms::Control& row = form_.controls[index];
    const std::wstring caption = platform::wideName(row.caption);
    const wchar_t* className = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    switch (row.kind) {
    case ControlKind::HyperLabel: {
        links_.push_back(std::make_unique<THyperLabel>(parent, id(index), std::string(row.caption),
                                                       std::string(row.url), openLink_));
        return links_.back()->handle();
    }
    case ControlKind::PushButton:
        className = L"BUTTON";
        style |= BS_DEFPUSHBUTTON | WS_TABSTOP;
        break;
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
    const HWND window =
        CreateWindowExW(0, className, caption.c_str(), style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id(index))), GetModuleHandleW(nullptr), nullptr);
    if (!window)
        throw std::runtime_error("Cannot create the control " + std::string(row.name));
    if (row.kind == ControlKind::PushButton)
        SendMessageW(handle(), DM_SETDEFID, static_cast<WPARAM>(id(index)), 0);
    return window;
}

void TAboutForm::placeControl(std::size_t index)
{
    const forms::Control& row = form_.controls[index];
    const HWND window = controls_[index];
    int left = scaled(row.bounds.left, dpi_);
    const int top = scaled(row.bounds.top, dpi_);
    // The edges are scaled, not the sizes, so that controls that meet at 96 dpi meet at any dpi.
    int width = scaled(row.bounds.right(), dpi_) - left;
    int height = scaled(row.bounds.bottom(), dpi_) - top;
    if (row.kind == ControlKind::HyperLabel) {
        links_
            .at(static_cast<std::size_t>(std::find_if(links_.begin(), links_.end(),
                                                      [window](const auto& link) { return link->handle() == window; })
                                         - links_.begin()))
            ->place(left, top, makeFont(linkFontRequest(), dpi_));
        return;
    }
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    if (row.autoSize) {
        // The label takes the size of its text, keeping the edge it is aligned to.
        const std::wstring caption = platform::wideName(row.caption);
        SIZE size{};
        const HDC dc = GetDC(window);
        const SelectedObject selected(dc, font_.get());
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
        ReleaseDC(window, dc);
        if (row.alignment == forms::Alignment::Right)
            left = scaled(row.bounds.right(), dpi_) - size.cx;
        width = size.cx;
        height = size.cy;
    }
    SetWindowPos(window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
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
        GetWindowRect(controls_[index], &copy);
        RECT place{copy.left - own.left, copy.top - own.top, copy.right - own.left, copy.bottom - own.top};
        SetTextColor(dc, toColorRef(row.textColour.value_or(forms::clBlack)));
        const std::wstring caption = platform::wideName(row.caption);
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &place,
                  DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        if (controls_[index] == item.hwndItem)
            break;
    }
}

bool TAboutForm::onCommand(int commandId, int code, HWND /*control*/)
{
    // "&Ok" by a click, its key or Enter; Esc, which the dialog keys send as IDCANCEL, closes
    // with the same result, as the form's cancel button is "&Ok" too.
    if ((commandId == id(indexOf("ButtonOk")) && code == BN_CLICKED) || commandId == IDOK || commandId == IDCANCEL) {
        end(IDOK);
        return true;
    }
    return false;
}

INT_PTR TAboutForm::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE: end(IDCANCEL); return TRUE;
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
