#include "SelectDirForm.h"

#include "ErrorReportBox.h"
#include "forms/FormTables.h"
#include "platform/Win32Text.h"
#include "win/drawing/Dpi.h"

namespace brimsel::win {
namespace {

using forms::ControlKind;
using Outcome = forms::FolderNavigation::Outcome;

constexpr const wchar_t* ClassName = L"TSelectDirForm";
// An empty title bar without any button (no system menu, no close box) and a fixed border.
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
constexpr DWORD ExStyle = WS_EX_DLGMODALFRAME;
// The folder list's lines, and the lines the drive selector's list shows at once, at 96 dpi.
constexpr int ItemHeight = 16;
constexpr int DroppedLines = 8;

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
    : FormWindow(forms::selectDirForm()), navigation_(fileSystem, lastFolders), owner_(owner), handBackTo_(handBackTo)
{
    controls().onClick("SDButtonOK", [this] { SDButtonOKClick(); });
    controls().onNotify("DirectoryListBox", LBN_DBLCLK, [this] { openHighlighted(); });
    controls().onNotify("DriveComboBox", CBN_SELCHANGE, [this] { driveChosen(); });
    controls().onDraw("DirectoryListBox", [this](const DRAWITEMSTRUCT& item) {
        list_.draw(item, fonts().of(forms::controlNamed(form(), "DirectoryListBox")), dpi());
    });
    controls().onDraw("DriveComboBox", [this](const DRAWITEMSTRUCT& item) {
        drives_.draw(item, fonts().of(forms::controlNamed(form(), "DriveComboBox")), dpi());
    });
    FormCreate();
}

SelectDirForm::~SelectDirForm()
{
    // Destroyed here, while this object is whole, so that its destroy handler still runs; one
    // never shown has no window and runs it directly.
    if (handle())
        DestroyWindow(handle());
    if (!formDestroyed_)
        FormDestroy();
}

void SelectDirForm::createWindow()
{
    WindowClass windowClass;
    windowClass.name = ClassName;
    windowClass.background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    const std::wstring caption = platform::wideName(form().caption);
    create(windowClass, caption.c_str(), Style, ExStyle, owner_);
    build();
    SetWindowTextW(control("DirEdit"), platform::wideName(dirEditText_).c_str());
}

void SelectDirForm::placeControl(std::size_t index, const RECT& place)
{
    // A drop-down list's window is as tall as its open list; the closed height is set through
    // its field (afterLayOut).
    RECT open = place;
    if (controls().row(index).kind == ControlKind::DriveSelector)
        open.bottom += scaled(DroppedLines * ItemHeight, dpi());
    FormWindow::placeControl(index, open);
}

void SelectDirForm::afterLayOut()
{
    list_.attach(control("DirectoryListBox"));
    drives_.attach(control("DriveComboBox"));
    const RECT place = scaledPlace(forms::controlNamed(form(), "DriveComboBox").bounds, dpi());
    drives_.fitHeights(place.bottom - place.top, scaled(ItemHeight, dpi()));
    list_.setItemHeight(scaled(ItemHeight, dpi()));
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
    // The window, the drives and the folders are made and read when the dialog first shows,
    // not when it is made.
    if (!handle())
        createWindow();
    if (!navigation_.loaded())
        load();
    centreOnMonitor(scaled(form().clientWidth, dpi()), scaled(form().clientHeight, dpi()));
    closing_ = false;
    {
        const OwnerDisabled disabled(owner_);
        ShowWindow(handle(), SW_SHOW);
        UpdateWindow(handle());
        focusKeeper().focus(firstInTabOrder());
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

bool SelectDirForm::onCommand(int id, int code, HWND control)
{
    if (id == IDOK) {
        // Enter: it opens the highlighted folder in the list, and presses a focused "&OK".
        const HWND focus = GetFocus();
        if (focus == list_.handle())
            openHighlighted();
        else if (focus == this->control("SDButtonOK"))
            SDButtonOKClick();
        return true;
    }
    if (id == IDCANCEL)
        return true; // Esc: no button is the cancel button.
    return FormWindow::onCommand(id, code, control);
}

bool SelectDirForm::onClose()
{
    SDButtonOKClick();
    return true;
}

void SelectDirForm::onDestroy()
{
    if (!formDestroyed_)
        FormDestroy();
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
    afterMove(navigation_.chooseVolume(drives_.selected()));
}

void SelectDirForm::setDirEditText(const std::string& text)
{
    dirEditText_ = text;
    if (handle())
        SetWindowTextW(control("DirEdit"), platform::wideName(dirEditText_).c_str());
}

void SelectDirForm::FormCreate()
{
    setDirEditText(navigation_.directory());
}

void SelectDirForm::DirectoryListBoxChange()
{
    setDirEditText(navigation_.directory());
}

void SelectDirForm::FormDestroy()
{
    formDestroyed_ = true;
    // The folder shown, a drive's root without its backslash, replaces what the field held.
    if (!handBackTo_ || !IsWindow(handBackTo_))
        return;
    SetWindowTextW(handBackTo_, platform::wideName(forms::handedBackFolder(dirEditText_)).c_str());
}

void SelectDirForm::SDButtonOKClick()
{
    closing_ = true;
}

} // namespace brimsel::win
