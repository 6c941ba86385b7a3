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
// The folder list's lines, and the lines the drive selector's list shows at once, at 96 dpi.
constexpr int ItemHeight = 16;
constexpr int DroppedLines = 8;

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
    : form_(forms::selectDirForm()), navigation_(fileSystem, lastFolders), owner_(owner), handBackTo_(handBackTo),
      controls_(form_)
{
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
    const std::wstring caption = platform::wideName(form_.caption);
    create(windowClass, caption.c_str(), Style, ExStyle, owner_);

    dpi_ = dpiForWindow(handle());
    controls_.remakeFonts(handle(), dpi_, fonts_);
    createControls();
    layOut();
    SetWindowTextW(control("DirEdit"), platform::wideName(dirEditText_).c_str());
}

void SelectDirForm::createControls()
{
    for (std::size_t index = 0; index < form_.controls.size(); ++index) {
        const forms::Control& row = form_.controls[index];
        const HWND window = controls_.create(index, handle(), controlClassOf(row));
        if (row.kind == ControlKind::FolderList)
            list_.attach(window);
        else if (row.kind == ControlKind::DriveSelector)
            drives_.attach(window);
    }
    // "&OK" is the only tab stop; creation order puts it first for Tab as well.
}

void SelectDirForm::layOut()
{
    for (std::size_t index = 0; index < controls_.size(); ++index) {
        const forms::Control& row = form_.controls[index];
        const RECT place = scaledPlace(row.bounds, dpi_);
        int height = place.bottom - place.top;
        // A drop-down list's window height is that of its open list; the closed height is set
        // through its field below.
        if (row.kind == ControlKind::DriveSelector)
            height += scaled(DroppedLines * ItemHeight, dpi_);
        SetWindowPos(controls_.at(index), nullptr, place.left, place.top, place.right - place.left, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(controls_.at(index), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.of(row)), TRUE);
        if (row.kind == ControlKind::DriveSelector)
            drives_.fitHeights(place.bottom - place.top, scaled(ItemHeight, dpi_));
        else if (row.kind == ControlKind::FolderList)
            list_.setItemHeight(scaled(ItemHeight, dpi_));
    }
    controls_.publishTextWidths(fonts_);
}

void SelectDirForm::onDpiChanged(unsigned dpi, const RECT& suggested)
{
    dpi_ = dpi;
    controls_.remakeFonts(handle(), dpi_, fonts_);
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
    // The window, the drives and the folders are made and read when the dialog first shows,
    // not when it is made.
    if (!handle())
        createWindow();
    if (!navigation_.loaded())
        load();
    centreOnMonitor(handle(), form_, Style, ExStyle, dpi_);
    closing_ = false;
    {
        const OwnerDisabled disabled(owner_);
        ShowWindow(handle(), SW_SHOW);
        UpdateWindow(handle());
        focus_.focus(control("SDButtonOK"));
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

LRESULT SelectDirForm::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ACTIVATE) {
        focus_.activated(wParam, controls_, control("SDButtonOK"));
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
    const int index = controls_.indexOf(item.hwndItem);
    if (index < 0)
        return false;
    const HFONT font = fonts_.of(form_.controls[static_cast<std::size_t>(index)]);
    if (item.hwndItem == list_.handle())
        list_.draw(item, font, dpi_);
    else if (item.hwndItem == drives_.handle())
        drives_.draw(item, font, dpi_);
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
    if (!formDestroyed_)
        FormDestroy();
    controls_.forgetTextWidths();
}

bool SelectDirForm::handleAccessKey(const MSG& message)
{
    const int target = accessKeyTarget(handle(), controls_, message);
    if (target < 0)
        return false;
    pressAccessKey(controls_, static_cast<std::size_t>(target));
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
