#include "MainWindow.h"

#include "AboutWindow.h"
#include "Dpi.h"
#include "ErrorReportBox.h"
#include "MessageBoxFrontEnd.h"
#include "Pictures.h"
#include "SelectDirForm.h"
#include "SpeedButton.h"
#include "WindowFont.h"
#include "forms/FormAccessKeys.h"
#include "forms/FormTables.h"
#include "forms/TitleField.h"
#include "platform/Win32Text.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace brimsel::win {
namespace {

using forms::ControlKind;

constexpr const wchar_t* ClassName = L"TMainForm";
// Fixed size: a caption with the system menu and the close box, no sizing border and no
// minimize or maximize box.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD ExStyle = 0;
// A control's id is its row in the form plus this, clear of IDOK and IDCANCEL, which the
// dialog keys send for Enter and Esc.
constexpr int FirstControlId = 100;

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
    case ControlKind::Edit:
        return {L"EDIT", static_cast<DWORD>(ES_AUTOHSCROLL | (control.readOnly ? ES_READONLY : 0)), WS_EX_CLIENTEDGE};
    case ControlKind::CheckBox: return {L"BUTTON", BS_AUTOCHECKBOX, 0};
    case ControlKind::Label:
        switch (control.alignment) {
        case forms::Alignment::Left: return {L"STATIC", SS_LEFT, 0};
        case forms::Alignment::Centre: return {L"STATIC", SS_CENTER, 0};
        case forms::Alignment::Right: return {L"STATIC", SS_RIGHT, 0};
        }
        break;
    case ControlKind::SpeedButton: return {L"BUTTON", BS_OWNERDRAW, 0};
    default: break;
    }
    // The main form has no other kinds; a table that gains one needs this window to learn it.
    throw std::logic_error("The main window cannot make the control " + std::string(control.name));
}

HICON programIcon(int size)
{
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
}

} // namespace

MainWindow::MainWindow(platform::FileSystem& fileSystem, const platform::AnsiCodec& codec, HWND owner,
                       LinkOpener openLink)
    : form_(forms::mainForm()), fileSystem_(fileSystem), codec_(codec), command_(fileSystem, codec),
      openLink_(std::move(openLink))
{
    WindowClass windowClass;
    windowClass.name = ClassName;
    windowClass.icon = programIcon(GetSystemMetrics(SM_CXICON));
    windowClass.smallIcon = programIcon(GetSystemMetrics(SM_CXSMICON));
    windowClass.background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    const std::wstring caption = platform::wideName(form_.caption);
    create(windowClass, caption.c_str(), Style, ExStyle, owner);

    dpi_ = dpiForWindow(handle());
    makeFonts();
    createControls();
    orderForTabbing();
    layOut();
    centreOnScreen();
}

void MainWindow::show(int showCommand)
{
    ShowWindow(handle(), showCommand);
    UpdateWindow(handle());
    if (!lastFocus_)
        SetFocus(control("DirEdit"));
}

void MainWindow::createControls()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    for (std::size_t index = 0; index < form_.controls.size(); ++index) {
        const forms::Control& row = form_.controls[index];
        if (!row.parent.empty())
            throw std::logic_error("The main window has no panels for " + std::string(row.name));
        const ControlClass kind = controlClassOf(row);
        DWORD style = WS_CHILD | WS_VISIBLE | kind.style;
        if (row.tabStop)
            style |= WS_TABSTOP;
        if (!row.enabled)
            style |= WS_DISABLED;
        const std::wstring caption = platform::wideName(row.caption);
        // Placed at their size for the window's dpi by layOut.
        const HWND window =
            CreateWindowExW(kind.exStyle, kind.className, caption.c_str(), style, 0, 0, 0, 0, handle(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + index)), instance, nullptr);
        if (!window)
            throw std::runtime_error("Cannot create the control " + std::string(row.name));
        controls_.push_back(window);
        pictures_.push_back(speedButtonPicture(row.name));
        if (row.kind == ControlKind::SpeedButton)
            makeSpeedButton(window);
        // The title's limit is kept on every change (EN_UPDATE): the edit's own limit would
        // count UTF-16 units, not characters as the index stores them.
    }
}

void MainWindow::orderForTabbing()
{
    // Tab and the arrow keys follow the children's z-order: the windowed controls go in their
    // tab order, each just below the one before it.
    std::vector<std::size_t> windowed;
    for (std::size_t index = 0; index < form_.controls.size(); ++index)
        if (form_.controls[index].tabOrder)
            windowed.push_back(index);
    std::stable_sort(windowed.begin(), windowed.end(), [this](std::size_t first, std::size_t second) {
        return *form_.controls[first].tabOrder < *form_.controls[second].tabOrder;
    });
    HWND previous = HWND_TOP;
    for (const std::size_t index : windowed) {
        SetWindowPos(controls_[index], previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = controls_[index];
    }
}

void MainWindow::makeFonts()
{
    // The new fonts are made before the old ones go, and the controls are switched to them
    // in layOut before the old ones are deleted by the assignment.
    Font font = makeFormFont(dpi_, false);
    Font boldFont = makeFormFont(dpi_, true);
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        const HFONT chosen = form_.controls[index].bold ? boldFont.get() : font.get();
        SendMessageW(controls_[index], WM_SETFONT, reinterpret_cast<WPARAM>(chosen), FALSE);
    }
    font_ = std::move(font);
    boldFont_ = std::move(boldFont);
}

void MainWindow::layOut()
{
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        const forms::Control& row = form_.controls[index];
        const forms::Rect& place = row.bounds;
        // The edges are scaled, not the sizes, so that controls that meet at 96 dpi meet at any dpi.
        const int left = scaled(place.left, dpi_);
        const int top = scaled(place.top, dpi_);
        SetWindowPos(controls_[index], nullptr, left, top, scaled(place.right(), dpi_) - left,
                     scaled(place.bottom(), dpi_) - top, SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(controls_[index], WM_SETFONT, reinterpret_cast<WPARAM>(row.bold ? boldFont_.get() : font_.get()),
                     TRUE);
    }
}

void MainWindow::centreOnScreen()
{
    const RECT frame = windowRectForClient(form_.clientWidth, form_.clientHeight, Style, ExStyle, dpi_);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& screen = monitor.rcMonitor;
    const int left = screen.left + (screen.right - screen.left - width) / 2;
    const int top = screen.top + (screen.bottom - screen.top - height) / 2;
    SetWindowPos(handle(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::onDpiChanged(unsigned dpi, const RECT& suggested)
{
    dpi_ = dpi;
    makeFonts();
    SetWindowPos(handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    layOut();
}

HWND MainWindow::control(std::string_view name) const
{
    for (std::size_t index = 0; index < form_.controls.size(); ++index)
        if (form_.controls[index].name == name)
            return controls_.at(index);
    throw std::out_of_range("The main window has no control " + std::string(name));
}

int MainWindow::indexOf(HWND window) const
{
    const auto found = std::find(controls_.begin(), controls_.end(), window);
    return found == controls_.end() ? -1 : static_cast<int>(found - controls_.begin());
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ACTIVATE) {
        // A window that is not a dialog keeps no focus of its own across activations: the
        // control that had it gets it back, as in a dialog.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (indexOf(focus) >= 0)
                lastFocus_ = focus;
        } else if (!HIWORD(wParam)) {
            SetFocus(lastFocus_ && IsWindowEnabled(lastFocus_) ? lastFocus_ : control("DirEdit"));
        }
        return 0;
    }
    return Window::handleMessage(message, wParam, lParam);
}

bool MainWindow::onCommand(int id, int code, HWND /*control*/)
{
    const int index = id - FirstControlId;
    if (index < 0 || static_cast<std::size_t>(index) >= form_.controls.size())
        return false;
    const std::string_view name = form_.controls[static_cast<std::size_t>(index)].name;
    if (name == "TitleEdit" && code == EN_UPDATE) {
        keepTitleWithinLimit();
        return true;
    }
    if (code != BN_CLICKED)
        return false;
    if (name == "SpeedButtonEsci")
        SpeedButtonEsciClick();
    else if (name == "InfoSpeedButton")
        InfoSpeedButtonClick();
    else if (name == "SpeedButton1")
        SpeedButton1Click();
    else if (name == "SpeedButton2")
        SpeedButton2Click();
    else if (name == "TitleCheckBox")
        TitleCheckBoxClick();
    else
        return false;
    return true;
}

bool MainWindow::onDrawItem(const DRAWITEMSTRUCT& item)
{
    const int index = indexOf(item.hwndItem);
    if (index < 0 || form_.controls[static_cast<std::size_t>(index)].kind != ControlKind::SpeedButton)
        return false;
    const auto row = static_cast<std::size_t>(index);
    const std::optional<forms::PixelPicture>& picture = pictures_[row];
    drawSpeedButton(item, form_.controls[row].bold ? boldFont_.get() : font_.get(), picture ? &*picture : nullptr,
                    dpi_);
    return true;
}

void MainWindow::onDestroy()
{
    PostQuitMessage(0);
}

bool MainWindow::handleAccessKey(const MSG& message)
{
    if (!handle() || (message.hwnd != handle() && !IsChild(handle(), message.hwnd)))
        return false;
    if (message.message == WM_CHAR) {
        const int focused = indexOf(GetFocus());
        if (focused < 0 || forms::takesTypedCharacters(form_.controls[static_cast<std::size_t>(focused)].kind))
            return false;
    } else if (message.message != WM_SYSCHAR) {
        return false;
    }
    const forms::Control* target = forms::accessKeyControl(form_, static_cast<char32_t>(message.wParam));
    if (!target || !forms::answersAccessKey(target->kind))
        return false;
    const std::size_t index = static_cast<std::size_t>(target - form_.controls.data());
    if (!IsWindowEnabled(controls_[index]))
        return false;
    click(index);
    return true;
}

void MainWindow::click(std::size_t index)
{
    const HWND window = controls_[index];
    if (form_.controls[index].kind == ControlKind::SpeedButton) {
        SendMessageW(window, BM_CLICK, 0, 0);
        return;
    }
    // A windowed control is focused by its key, then clicked.
    SetFocus(window);
    SendMessageW(window, BM_CLICK, 0, 0);
}

BuildRequest MainWindow::buildRequest() const
{
    // The destination exactly as typed: no trimming, no clean-up of the path.
    BuildRequest request;
    request.destination = platform::narrowName(windowText(control("DirEdit")));
    request.hasTitle = SendMessageW(control("TitleCheckBox"), BM_GETCHECK, 0, 0) == BST_CHECKED;
    request.title = platform::narrowName(windowText(control("TitleEdit")));
    return request;
}

void MainWindow::SpeedButtonEsciClick()
{
    DestroyWindow(handle());
}

std::unique_ptr<SelectDirForm> MainWindow::createSelectDirForm()
{
    return std::make_unique<SelectDirForm>(fileSystem_, lastFolders_, handle(), control("DirEdit"));
}

void MainWindow::SpeedButton1Click()
{
    // A new dialog each time, destroyed when it closes (or when showing it failed), which puts
    // its folder into DirEdit.
    const std::unique_ptr<SelectDirForm> dialog = createSelectDirForm();
    dialog->showModal();
}

void MainWindow::InfoSpeedButtonClick()
{
    // A new dialog each time, gone when this returns however the showing ended.
    TAboutForm about(openLink_);
    about.showModal(handle());
}

void MainWindow::SpeedButton2Click()
{
    // The fields are read once, now: the window takes no input while the command runs.
    MessageBoxFrontEnd frontEnd(handle());
    const BuildResult result = command_.run(buildRequest(), frontEnd);
    if (result.outcome == BuildOutcome::IoFailed)
        showStandardErrorReport(handle(), result.error.text);
}

void MainWindow::TitleCheckBoxClick()
{
    EnableWindow(control("TitleEdit"), SendMessageW(control("TitleCheckBox"), BM_GETCHECK, 0, 0) == BST_CHECKED);
}

void MainWindow::keepTitleWithinLimit()
{
    // Setting the text below reports another update, which finds the title within its limit.
    if (fittingTitle_)
        return;
    const HWND edit = control("TitleEdit");
    const std::wstring shown = windowText(edit);
    std::u16string text(shown.begin(), shown.end());
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    std::size_t cursor = end;
    if (!forms::keepTitleWithinLimit(text, cursor, codec_))
        return;
    fittingTitle_ = true;
    SetWindowTextW(edit, std::wstring(text.begin(), text.end()).c_str());
    SendMessageW(edit, EM_SETSEL, cursor, cursor);
    fittingTitle_ = false;
}

} // namespace brimsel::win
