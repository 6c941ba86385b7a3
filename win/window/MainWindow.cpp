#include "MainWindow.h"

#include "AboutWindow.h"
#include "Dpi.h"
#include "ErrorReportBox.h"
#include "MessageBoxFrontEnd.h"
#include "SelectDirForm.h"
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

ControlClass controlClassOf(const forms::Control& control)
{
    switch (control.kind) {
    case ControlKind::Edit:
        return {L"EDIT", static_cast<DWORD>(ES_AUTOHSCROLL | (control.readOnly ? ES_READONLY : 0)), WS_EX_CLIENTEDGE};
    case ControlKind::CheckBox: return {L"BUTTON", BS_AUTOCHECKBOX, 0};
    default: break;
    }
    // The main form has no other windowed kinds (its label and speed buttons are painted); a
    // table that gains one needs this window to learn it.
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
      openLink_(std::move(openLink)), controls_(form_), painted_(form_)
{
    WindowClass windowClass;
    windowClass.name = ClassName;
    windowClass.icon = programIcon(GetSystemMetrics(SM_CXICON));
    windowClass.smallIcon = programIcon(GetSystemMetrics(SM_CXSMICON));
    windowClass.background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    const std::wstring caption = platform::wideName(form_.caption);
    create(windowClass, caption.c_str(), Style, ExStyle, owner);

    dpi_ = dpiForWindow(handle());
    controls_.remakeFonts(handle(), dpi_, fonts_);
    createControls();
    orderForTabbing();
    layOut();
    centreOnMonitor(handle(), form_, Style, ExStyle, dpi_);
}

MainWindow::~MainWindow()
{
    // The window goes with this object, after the loop has ended: its handlers no longer run.
    if (handle()) {
        controls_.forgetTextWidths();
        painted_.forgetTextWidths(handle());
    }
}

void MainWindow::show(int showCommand)
{
    ShowWindow(handle(), showCommand);
    UpdateWindow(handle());
    if (!focus_.remembers())
        SetFocus(control("DirEdit"));
}

void MainWindow::createControls()
{
    // Placed at their size for the window's dpi by layOut. The label and the speed buttons
    // are painted on the window itself.
    for (std::size_t index = 0; index < form_.controls.size(); ++index) {
        const forms::Control& row = form_.controls[index];
        if (!row.parent.empty())
            throw std::logic_error("The main window has no panels for " + std::string(row.name));
        if (!painted_.paints(index))
            controls_.create(index, handle(), controlClassOf(row));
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
        SetWindowPos(controls_.at(index), previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = controls_.at(index);
    }
}

void MainWindow::layOut()
{
    painted_.layOut(dpi_);
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        if (!controls_.at(index))
            continue;
        const RECT place = scaledPlace(form_.controls[index].bounds, dpi_);
        SetWindowPos(controls_.at(index), nullptr, place.left, place.top, place.right - place.left,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    controls_.setFonts(fonts_, true);
    controls_.publishTextWidths(fonts_);
    painted_.publishTextWidths(handle(), fonts_);
    InvalidateRect(handle(), nullptr, TRUE);
}

void MainWindow::onDpiChanged(unsigned dpi, const RECT& suggested)
{
    dpi_ = dpi;
    controls_.remakeFonts(handle(), dpi_, fonts_);
    SetWindowPos(handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    layOut();
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE: focus_.activated(wParam, controls_, control("DirEdit")); return 0;
    case WM_PAINT: paint(); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (const std::optional<std::size_t> clicked = painted_.followMouse(handle(), message, lParam))
            click(form_.controls[*clicked].name);
        return 0;
    case WM_UPDATEUISTATE: {
        // Alt shows the access keys' underlines: the painted captions follow.
        const LRESULT result = Window::handleMessage(message, wParam, lParam);
        InvalidateRect(handle(), nullptr, FALSE);
        return result;
    }
    default: break;
    }
    return Window::handleMessage(message, wParam, lParam);
}

void MainWindow::paint()
{
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(handle(), &paint);
    const bool showAccessKeys = !(SendMessageW(handle(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL);
    painted_.paint(dc, paint.rcPaint, fonts_, showAccessKeys);
    EndPaint(handle(), &paint);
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
    return code == BN_CLICKED && click(name);
}

bool MainWindow::click(std::string_view name)
{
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

void MainWindow::onClose()
{
    SpeedButtonEsciClick();
}

void MainWindow::onDestroy()
{
    controls_.forgetTextWidths();
    painted_.forgetTextWidths(handle());
    PostQuitMessage(0);
}

bool MainWindow::handleAccessKey(const MSG& message)
{
    const int target = accessKeyTarget(handle(), controls_, message);
    if (target < 0)
        return false;
    const auto index = static_cast<std::size_t>(target);
    if (painted_.paints(index))
        click(form_.controls[index].name);
    else
        pressAccessKey(controls_, index);
    return true;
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
    // Closing the main window ends the program: the message loop ends, and the application
    // then destroys its windows, the last created first, this one after the dialogs made at
    // start-up, so that the folder dialog's destroy handler still finds DirEdit.
    PostQuitMessage(0);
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
