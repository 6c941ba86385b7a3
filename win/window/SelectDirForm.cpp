#include "SelectDirForm.h"

#include "Dpi.h"
#include "ErrorReportBox.h"
#include "WindowFont.h"
#include "forms/FormAccessKeys.h"
#include "forms/FormTables.h"
#include "platform/Win32Text.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brimsel::win {
namespace {

using forms::ControlKind;
using Outcome = forms::FolderNavigation::Outcome;

constexpr const wchar_t* ClassName = L"TSelectDirForm";
// An empty title bar without any button (no system menu, no close box) and a fixed border.
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME;
// A control's id is its row in the form plus this, clear of IDOK and IDCANCEL, which the
// dialog keys send for Enter and Esc.
constexpr int FirstControlId = 100;
// The folder list's lines, and the lines the drive selector's list shows at once, at 96 dpi.
constexpr int ItemHeight = 16;
constexpr int DroppedLines = 8;

std::wstring windowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

struct ControlClass {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

ControlClass controlClassOf(const forms::Control& control)
{
    switch (control.kind) {
    case ControlKind::PushButton: return {L"BUTTON", BS_PUSHBUTTON, 0};
    case ControlKind::DriveSelector: return {L"COMBOBOX", DriveComboBox::Style, 0};
    case ControlKind::FolderList: return {L"LISTBOX", DirectoryListBox::Style, WS_EX_CLIENTEDGE};
    case ControlKind::Edit:
        return {L"EDIT", static_cast<DWORD>(ES_AUTOHSCROLL | (control.readOnly ? ES_READONLY : 0)), WS_EX_CLIENTEDGE};
    case ControlKind::StaticText: return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    default: break;
    }
    // The folder dialog's form has no other kinds; a table that gains one needs this to learn it.
    throw std::logic_error("The folder dialog cannot make the control " + std::string(control.name));
}

// Keeps the owner disabled while the dialog is up, and enables it again however the modal
// loop ends, before the dialog hides, so that the owner is the window activated next.
class OwnerDisabled {
public:
    explicit OwnerDisabled(HWND owner) : owner_(owner) { EnableWindow(owner_, FALSE); }
    ~OwnerDisabled() { EnableWindow(owner_, TRUE); }
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

private:
    HWND owner_;
};

} // namespace

SelectDirForm::SelectDirForm(platform::FileSystem& fileSystem, forms::LastFolders& lastFolders, HWND owner,
                             HWND handBackTo)
    : form_(forms::selectDirForm()), navigation_(fileSystem, lastFolders), owner_(owner), handBackTo_(handBackTo)
{
    WindowClass windowClass;
    windowClass.name = ClassName;
    windowClass.background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    const std::wstring caption = platform::wideName(form_.caption);
    create(windowClass, caption.c_str(), Style, ExStyle, owner);

    dpi_ = dpiForWindow(handle());
    makeFonts();
    createControls();
    layOut();
    FormCreate();
}

SelectDirForm::~SelectDirForm()
{
    // Destroyed here, while this object is whole, so that its destroy handler still runs.
    if (handle())
        DestroyWindow(handle());
}

void SelectDirForm::createControls()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    for (std::size_t index = 0; index < form_.controls.size(); ++index) {
        const forms::Control& row = form_.controls[index];
        const ControlClass kind = controlClassOf(row);
        DWORD style = WS_CHILD | WS_VISIBLE | kind.style;
        if (row.tabStop)
            style |= WS_TABSTOP;
        const std::wstring caption = platform::wideName(row.caption);
        const HWND window =
            CreateWindowExW(kind.exStyle, kind.className, caption.c_str(), style, 0, 0, 0, 0, handle(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + index)), instance, nullptr);
        if (!window)
            throw std::runtime_error("Cannot create the control " + std::string(row.name));
        controls_.push_back(window);
        if (row.kind == ControlKind::FolderList)
            list_.attach(window);
        else if (row.kind == ControlKind::DriveSelector)
            drives_.attach(window);
    }
    // "&OK" is the only tab stop; creation order puts it first for Tab as well.
}

void SelectDirForm::makeFonts()
{
    Font font = makeFormFont(dpi_);
    Font boldFont = makeFormFont(dpi_, true);
    for (std::size_t index = 0; index < controls_.size(); ++index)
        SendMessageW(controls_[index], WM_SETFONT,
                     reinterpret_cast<WPARAM>(form_.controls[index].bold ? boldFont.get() : font.get()), FALSE);
    font_ = std::move(font);
    boldFont_ = std::move(boldFont);
}

HFONT SelectDirForm::fontOf(std::size_t index) const
{
    return form_.controls[index].bold ? boldFont_.get() : font_.get();
}

void SelectDirForm::layOut()
{
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        const forms::Control& row = form_.controls[index];
        const forms::Rect& place = row.bounds;
        int height = scaled(place.height, dpi_);
        // A drop-down list's window height is that of its open list; the closed height is set
        // through its field below.
        if (row.kind == ControlKind::DriveSelector)
            height += scaled(DroppedLines * ItemHeight, dpi_);
        SetWindowPos(controls_[index], nullptr, scaled(place.left, dpi_), scaled(place.top, dpi_),
                     scaled(place.width, dpi_), height, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(controls_[index], WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(index)), TRUE);
        if (row.kind == ControlKind::DriveSelector)
            drives_.fitHeights(scaled(place.height, dpi_), scaled(ItemHeight, dpi_));
        else if (row.kind == ControlKind::FolderList)
            list_.setItemHeight(scaled(ItemHeight, dpi_));
    }
}

void SelectDirForm::centreOnScreen()
{
    const RECT frame = windowRectForClient(form_.clientWidth, form_.clientHeight, Style, ExStyle, dpi_);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    SetWindowPos(handle(), nullptr, screen.left + (screen.right - screen.left - width) / 2,
                 screen.top + (screen.bottom - screen.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void SelectDirForm::onDpiChanged(unsigned dpi, const RECT& suggested)
{
    dpi_ = dpi;
    makeFonts();
    SetWindowPos(handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    layOut();
}

void SelectDirForm::load()
{
    navigation_.load();
    drives_.show(navigation_.volumes());
    list_.show(navigation_.items(), navigation_.shownItem());
    drives_.select(navigation_.selectedVolume());
}

void SelectDirForm::showModal()
{
    // The drives and folders are read when the dialog first shows, not when it is made.
    if (!navigation_.loaded())
        load();
    centreOnScreen();
    closing_ = false;
    {
        const OwnerDisabled disabled(owner_);
        ShowWindow(handle(), SW_SHOW);
        UpdateWindow(handle());
        lastFocus_ = control("SDButtonOK");
        SetFocus(lastFocus_);
        runModalLoop();
    }
    if (handle())
        ShowWindow(handle(), SW_HIDE);
}

void SelectDirForm::runModalLoop()
{
    MSG message;
    while (!closing_ && handle()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The program is ending: the outer loop must see the quit message too.
            if (got == 0)
                PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (handleAccessKey(message))
            continue;
        // Tab, Enter and Esc as in a dialog: Enter and Esc come back as IDOK and IDCANCEL.
        if (IsDialogMessageW(handle(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

HWND SelectDirForm::control(std::string_view name) const
{
    const forms::Control& row = forms::controlNamed(form_, name);
    return controls_.at(static_cast<std::size_t>(&row - form_.controls.data()));
}

int SelectDirForm::indexOf(HWND window) const
{
    const auto found = std::find(controls_.begin(), controls_.end(), window);
    return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

LRESULT SelectDirForm::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ACTIVATE) {
        // The control that had the focus gets it back when the dialog is active again.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (indexOf(GetFocus()) >= 0)
                lastFocus_ = GetFocus();
        } else if (!HIWORD(wParam)) {
            SetFocus(lastFocus_ ? lastFocus_ : control("SDButtonOK"));
        }
        return 0;
    }
    return Window::handleMessage(message, wParam, lParam);
}

bool SelectDirForm::onCommand(int id, int code, HWND /*control*/)
{
    if (id == IDOK) {
        // Enter: it opens the highlighted folder in the list, and presses a focused "&OK".
        const HWND focus = GetFocus();
        if (focus == list_.handle())
            openHighlighted();
        else if (focus == control("SDButtonOK"))
            SDButtonOKClick();
        return true;
    }
    if (id == IDCANCEL)
        return true; // Esc: no button is the cancel button.
    const int index = id - FirstControlId;
    if (index < 0 || static_cast<std::size_t>(index) >= form_.controls.size())
        return false;
    const std::string_view name = form_.controls[static_cast<std::size_t>(index)].name;
    if (name == "SDButtonOK" && code == BN_CLICKED)
        SDButtonOKClick();
    else if (name == "DirectoryListBox" && code == LBN_DBLCLK)
        openHighlighted();
    else if (name == "DriveComboBox" && code == CBN_SELCHANGE)
        driveChosen();
    else
        return false;
    return true;
}

bool SelectDirForm::onDrawItem(const DRAWITEMSTRUCT& item)
{
    const int index = indexOf(item.hwndItem);
    if (index < 0)
        return false;
    if (item.hwndItem == list_.handle())
        list_.draw(item, fontOf(static_cast<std::size_t>(index)), dpi_);
    else if (item.hwndItem == drives_.handle())
        drives_.draw(item, fontOf(static_cast<std::size_t>(index)), dpi_);
    else
        return false;
    return true;
}

void SelectDirForm::onClose()
{
    // A close from outside (the window manager, Alt+F4) counts as "&OK".
    SDButtonOKClick();
}

void SelectDirForm::onDestroy()
{
    FormDestroy();
}

bool SelectDirForm::handleAccessKey(const MSG& message)
{
    if (!handle() || (message.hwnd != handle() && !IsChild(handle(), message.hwnd)))
        return false;
    if (message.message == WM_CHAR) {
        // A key typed alone counts only on a control that takes no typed characters.
        const int focused = indexOf(GetFocus());
        const std::vector<const forms::Control*> plain = forms::plainKeyControls(form_);
        if (focused < 0
            || std::find(plain.begin(), plain.end(), &form_.controls[static_cast<std::size_t>(focused)]) == plain.end())
            return false;
    } else if (message.message != WM_SYSCHAR) {
        return false;
    }
    const forms::Control* target = forms::accessKeyControl(form_, static_cast<char32_t>(message.wParam));
    if (!target || !forms::answersAccessKey(target->kind))
        return false;
    const HWND window = controls_[static_cast<std::size_t>(target - form_.controls.data())];
    SetFocus(window);
    SendMessageW(window, BM_CLICK, 0, 0);
    return true;
}

void SelectDirForm::afterMove(const forms::FolderNavigation::Move& move)
{
    if (move.outcome == Outcome::Moved)
        list_.show(navigation_.items(), navigation_.shownItem());
    drives_.select(navigation_.selectedVolume());
    if (move.outcome == Outcome::Moved)
        DirectoryListBoxChange();
    else if (move.outcome == Outcome::Failed)
        showStandardErrorReport(handle(), move.error.text);
}

void SelectDirForm::openHighlighted()
{
    const int line = list_.highlighted();
    if (line >= 0)
        afterMove(navigation_.openItem(static_cast<std::size_t>(line)));
}

void SelectDirForm::driveChosen()
{
    const int chosen = drives_.selected();
    const forms::FolderNavigation::Move move = navigation_.chooseVolume(chosen);
    afterMove(move);
}

void SelectDirForm::FormCreate()
{
    SetWindowTextW(control("DirEdit"), platform::wideName(navigation_.directory()).c_str());
}

void SelectDirForm::DirectoryListBoxChange()
{
    SetWindowTextW(control("DirEdit"), platform::wideName(navigation_.directory()).c_str());
}

void SelectDirForm::FormDestroy()
{
    // The folder shown, a drive's root without its backslash, replaces what the field held.
    if (!handBackTo_ || !IsWindow(handBackTo_) || controls_.empty())
        return;
    const std::string shown = platform::narrowName(windowText(control("DirEdit")));
    SetWindowTextW(handBackTo_, platform::wideName(forms::handedBackFolder(shown)).c_str());
}

void SelectDirForm::SDButtonOKClick()
{
    closing_ = true;
}

} // namespace brimsel::win
