#include "MainWindow.h"

#include "AboutWindow.h"
#include "ErrorReportBox.h"
#include "MessageBoxFrontEnd.h"
#include "SelectDirForm.h"
#include "forms/FormTables.h"
#include "forms/GivenFolder.h"
#include "forms/ReadingOrder.h"
#include "forms/TitleField.h"
#include "platform/Win32Text.h"
#include "win/accessibility/PaintedFormAccessible.h"
#include "win/core/Shell.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brimsel::win {
namespace {

constexpr const wchar_t* ClassName = L"TMainForm";
// Fixed size: a caption with the system menu and the close box, no sizing border and no
// minimize or maximize box. Folders and files may be dropped anywhere on it: the system hands a
// drop on a control to the nearest window above it that takes dropped files, this one. (The
// style is what DragAcceptFiles sets, without loading the shell at start-up.)
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD ExStyle = WS_EX_ACCEPTFILES;

HICON programIcon(int size)
{
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
}

} // namespace

MainWindow::MainWindow(platform::FileSystem& fileSystem, const platform::AnsiCodec& codec, HWND owner,
                       LinkOpener openLink)
    : FormWindow(forms::mainForm()), fileSystem_(fileSystem), codec_(codec), command_(fileSystem, codec),
      openLink_(std::move(openLink)), painted_(form()), rows_(controls(), painted_), toolTips_(form())
{
    controls().onClick("SpeedButtonEsci", [this] { SpeedButtonEsciClick(); });
    controls().onClick("SpeedButton1", [this] { SpeedButton1Click(); });
    controls().onClick("InfoSpeedButton", [this] { InfoSpeedButtonClick(); });
    controls().onClick("SpeedButton2", [this] { SpeedButton2Click(); });
    controls().onClick("TitleCheckBox", [this] { TitleCheckBoxClick(); });
    // The title's limit is kept on every change: the edit's own limit would count UTF-16 units,
    // not characters as the index stores them.
    controls().onNotify("TitleEdit", EN_UPDATE, [this] { keepTitleWithinLimit(); });

    WindowClass windowClass;
    windowClass.name = ClassName;
    windowClass.icon = programIcon(GetSystemMetrics(SM_CXICON));
    windowClass.smallIcon = programIcon(GetSystemMetrics(SM_CXSMICON));
    windowClass.background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    const std::wstring caption = platform::wideName(form().caption);
    create(windowClass, caption.c_str(), Style, ExStyle, owner);
    build();
}

void MainWindow::show(int showCommand)
{
    ShowWindow(handle(), showCommand);
    UpdateWindow(handle());
    if (!focusKeeper().remembers())
        SetFocus(firstInTabOrder());
}

void MainWindow::afterLayOut()
{
    painted_.layOut(dpi());
    toolTips_.layOut(handle(), painted_);
}

ComPtr<AccessibleObject> MainWindow::makeAccessible()
{
    return brimsel::win::makeAccessible<PaintedFormAccessible>(handle(), rows_);
}

void MainWindow::onAccessibleAction(WPARAM child)
{
    const std::vector<std::size_t> order = forms::readingOrder(form());
    if (child >= 1 && child <= order.size())
        controls().click(order[child - 1]);
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: paint(); return 0;
    case WM_DROPFILES: takeDrop(reinterpret_cast<HDROP>(wParam)); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        toolTips_.followMouse(handle(), painted_, message, wParam, lParam);
        if (const std::optional<std::size_t> clicked = painted_.followMouse(handle(), message, lParam))
            controls().click(*clicked);
        return 0;
    case WM_UPDATEUISTATE: {
        // Alt shows the access keys' underlines: the painted captions follow.
        const LRESULT result = FormWindow::handleMessage(message, wParam, lParam);
        InvalidateRect(handle(), nullptr, FALSE);
        return result;
    }
    default: break;
    }
    return FormWindow::handleMessage(message, wParam, lParam);
}

void MainWindow::paint()
{
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(handle(), &paint);
    const bool showAccessKeys = !(SendMessageW(handle(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL);
    painted_.paint(dc, paint.rcPaint, fonts(), showAccessKeys);
    EndPaint(handle(), &paint);
}

void MainWindow::setGivenDestination(const std::string& path)
{
    SetWindowTextW(control("DirEdit"), platform::wideName(path).c_str());
}

void MainWindow::takeDrop(HDROP drop)
{
    std::vector<std::string> paths;
    for (const std::wstring& path : droppedPaths(drop))
        paths.push_back(platform::narrowName(path));
    if (const std::optional<std::string> folder = forms::droppedDestination(fileSystem_, paths))
        setGivenDestination(*folder);
}

bool MainWindow::onClose()
{
    SpeedButtonEsciClick();
    return true;
}

void MainWindow::onDestroy()
{
    PostQuitMessage(0);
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
    // The fields are read once, now: the window takes no input while the command runs. The
    // report watches the scan, so that the messages can tell what it left out or altered.
    const BuildRequest request = buildRequest();
    BuildReport report(request.destination);
    MessageBoxFrontEnd frontEnd(handle(), report, command_.table(), codec_);
    const BuildResult result = command_.run(request, frontEnd, &report);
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
