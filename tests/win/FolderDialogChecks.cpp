// The folder dialog, worked from outside as a person would: opened by the folder button, its
// look and controls against the table, moves in its list and its drive selector, a move the
// system refuses, and what it hands back into the main window's destination field.
#include "Checks.h"
#include "DrivePictureChecks.h"
#include "FolderPictureChecks.h"
#include "MainWindowParts.h"
#include "TextChecks.h"

#include "forms/FormTables.h"
#include "platform/Win32Text.h"

#include <cstdlib>
#include <cwctype>
#include <string>

namespace driver {

namespace {

using brimsel::forms::selectDirForm;

// The dialog's caption is empty, so this class is what tells it from other windows of the program.
const wchar_t* const DialogClass = L"TSelectDirForm";
// Long enough for the dialog to have acted on a key it was sent, were it going to.
constexpr DWORD SettleMs = 500;

// The main window has a "DirEdit" too, so a control's name means something only together with its
// form.
HWND dialogControl(HWND dialog, std::string_view name)
{
    return controlNamed(dialog, selectDirForm(), name);
}

// Used before comparing drives and roots, where "M:" and "m:" mean the same.
std::wstring lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// Clicks the folder button without waiting: the click runs until the dialog closes.
HWND openDialog(Report& report, const Program& program, HWND main)
{
    clickSpeedButton(main, "SpeedButton1");
    const HWND dialog = findWindowOf(program, L"", DialogClass);
    report.check(dialog != nullptr, "the folder button opens the folder dialog");
    return dialog;
}

// Waits for the dialog to go; true when it went, destroyed, and the main window takes input.
bool closed(HWND dialog, HWND main)
{
    return pollUntil([&] { return !IsWindow(dialog) && IsWindowEnabled(main); }, StepLimitMs);
}

// Matches the whole name, case included, and gives the first such line, or -1. Callers compare the
// results as positions, so they have to rule out -1 where it would pass as a line above another.
int lineNamed(HWND list, const std::wstring& name)
{
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int line = 0; line < count; ++line)
        if (listLineText(list, line) == name)
            return line;
    return -1;
}

// Serves both as a text for reports and as a snapshot to compare. A Windows file name cannot
// contain "|", so names cannot run into one another.
std::wstring allLines(HWND list)
{
    std::wstring lines;
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int line = 0; line < count; ++line)
        lines += listLineText(list, line) + L"|";
    return lines;
}

int highlighted(HWND list)
{
    return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
}

// A point inside line `line` of the list, in its client coordinates, where the mouse goes.
LPARAM pointOnLine(HWND list, int line)
{
    const auto height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    const auto top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    return MAKELPARAM(3 * height, (line - top) * height + height / 2);
}

void clickLine(HWND list, int line)
{
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, pointOnLine(list, line));
    PostMessageW(list, WM_LBUTTONUP, 0, pointOnLine(list, line));
}

void doubleClickLine(HWND list, int line)
{
    // Follows the order the system uses: down, up, double-click, up. Two posted clicks would not
    // do, since the system makes double-clicks from real mouse input and not from posted messages.
    clickLine(list, line);
    PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, pointOnLine(list, line));
    PostMessageW(list, WM_LBUTTONUP, 0, pointOnLine(list, line));
}

void pressKey(HWND window, WPARAM key)
{
    // The last parameter is a repeat count of 1. On release the two top bits are set as well, for
    // a key that was down and is now going up, as the system sends it.
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
}

void checkLook(Report& report, HWND dialog, HWND main)
{
    report.check(windowText(dialog).empty(), "the dialog's caption is empty (\"" + windowTextUtf8(dialog) + "\")");
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(dialog, GWL_STYLE));
    // WS_CAPTION is two style bits together, so it is compared whole: a window with just a thin
    // border has one of them and would pass a test for non-zero.
    report.check((style & WS_CAPTION) == WS_CAPTION, "it has a title bar");
    report.check((style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME)) == 0,
                 "it has no system menu, close box, minimize or maximize button, nor a sizing border");
    report.check(GetWindow(dialog, GW_OWNER) == main, "it is owned by the main window");
    report.check(!IsWindowEnabled(main), "the main window takes no input while it is open");

    const unsigned dpi = dpiOf(dialog);
    const brimsel::forms::Form& form = selectDirForm();
    RECT client{};
    GetClientRect(dialog, &client);
    const RECT expectedClient{0, 0, scaled(form.clientWidth, dpi), scaled(form.clientHeight, dpi)};
    // The client area leaves out the frame, so the thickness of the title bar has no part in the
    // comparison.
    report.check(EqualRect(&client, &expectedClient) != FALSE,
                 "its client area is " + describe(client) + " (expected " + describe(expectedClient) + ")");
    checkTextsFit(report, dialog, form, dpi);
    for (std::size_t index = 0; index < form.controls.size(); ++index) {
        const brimsel::forms::Control& row = form.controls[index];
        const std::string name(row.name);
        const HWND control = GetDlgItem(dialog, FirstControlId + static_cast<int>(index));
        if (!report.check(control != nullptr, name + " is a child with id " + std::to_string(FirstControlId + index)))
            continue;
        const RECT place = placeIn(dialog, control);
        const RECT expected{scaled(row.bounds.left, dpi), scaled(row.bounds.top, dpi), scaled(row.bounds.right(), dpi),
                            scaled(row.bounds.bottom(), dpi)};
        report.check(EqualRect(&place, &expected) != FALSE,
                     name + " lies at " + describe(place) + " (expected " + describe(expected) + ")");
        // The table says for each row whether Tab should stop there, and a stop too many fails as
        // much as one missing.
        const auto controlStyle = static_cast<DWORD>(GetWindowLongPtrW(control, GWL_STYLE));
        report.check(((controlStyle & WS_TABSTOP) != 0) == row.tabStop,
                     name + (row.tabStop ? " is" : " is not") + " a tab stop");
    }
    report.check(windowTextUtf8(dialogControl(dialog, "SDButtonOK")) == "&OK", "the button reads \"&OK\"");
    report.check(windowTextUtf8(dialogControl(dialog, "StaticText1")) == "Directory di destinazione",
                 "the heading reads \"" + windowTextUtf8(dialogControl(dialog, "StaticText1")) + "\"");
    report.check((GetWindowLongPtrW(dialogControl(dialog, "DirEdit"), GWL_STYLE) & ES_READONLY) != 0,
                 "the path field is read-only");
}

// Opens the album "Verdi - Aida" by a double-click after a single click that only highlights
// it; false when the dialog is not where later checks need it.
bool checkListMoves(Report& report, HWND dialog, const std::wstring& folder)
{
    const HWND list = dialogControl(dialog, "DirectoryListBox");
    const HWND path = dialogControl(dialog, "DirEdit");
    report.check(fieldText(path) == folder,
                 "it opens at the program's working folder (\"" + fieldTextUtf8(path) + "\")");
    const int shown = lineNamed(list, L"Musica");
    report.check(shown >= 0 && highlighted(list) == shown, "the folder shown is the highlighted line");
    const int album = lineNamed(list, L"Verdi - Aida");
    if (!report.check(album > shown && shown >= 0,
                      "its subfolders follow it: " + brimsel::platform::narrowName(allLines(list))))
        return false;

    clickLine(list, album);
    report.check(pollUntil([&] { return highlighted(list) == album; }, StepLimitMs),
                 "a single click highlights the album");
    // That nothing happens cannot be polled for, as the condition would hold at once. The dialog
    // gets a fixed time to act before the path is read.
    Sleep(SettleMs);
    report.check(fieldText(path) == folder, "and moves nothing (\"" + fieldTextUtf8(path) + "\")");

    pressKey(list, VK_ESCAPE);
    Sleep(SettleMs);
    report.check(IsWindowVisible(dialog) != FALSE, "Esc does not close the dialog");

    doubleClickLine(list, album);
    const std::wstring entered = folder + L"\\Verdi - Aida";
    // The list is looked at only once the path has changed to the album, since `&&` stops at a
    // failed first check. The result tells the caller whether the dialog is inside the album,
    // where the next checks work.
    return report.check(pollUntil([&] { return fieldText(path) == entered; }, StepLimitMs),
                        "a double-click enters the album (\"" + fieldTextUtf8(path) + "\")")
        && report.check(lineNamed(list, L"CD1") > lineNamed(list, L"Verdi - Aida")
                            && highlighted(list) == lineNamed(list, L"Verdi - Aida"),
                        "the list shows the album, highlighted, and its disc folders: "
                            + brimsel::platform::narrowName(allLines(list)));
}

// A subfolder that vanishes after the list showed it cannot be entered: the standard error
// report, and the list and the path as they were.
void checkRefusedMove(Report& report, const Program& program, HWND dialog, const std::wstring& vanished)
{
    const HWND list = dialogControl(dialog, "DirectoryListBox");
    const HWND path = dialogControl(dialog, "DirEdit");
    const std::wstring name = vanished.substr(vanished.rfind(L'\\') + 1);
    const int line = lineNamed(list, name);
    if (!report.check(line >= 0, "the list shows the folder about to vanish"))
        return;
    // Both snapshots are taken while the folder still exists, after the list is known to show it.
    // They are what the dialog has to keep after the refused move.
    const std::wstring linesBefore = allLines(list);
    const std::wstring pathBefore = fieldText(path);
    // RemoveDirectoryW removes only an empty folder, so nothing may be put into it beforehand.
    if (!report.check(RemoveDirectoryW(vanished.c_str()) != FALSE, "the folder is removed behind the dialog's back"))
        return;
    doubleClickLine(list, line);
    // This caption says v1.0 while the main window's says v1.1, so the two texts are not
    // interchangeable in a search.
    const HWND box = findMessageBox(program, L"Brimsel v1.0");
    if (!report.check(box != nullptr, "entering it shows the standard error report \"Brimsel v1.0\""))
        return;
    report.check(messageText(box) == "File not found.", "it says \"" + messageText(box) + "\"");
    // The box has to be gone before the dialog is compared with the snapshots, and `answer` waits
    // for that.
    report.check(answer(box, IDOK), "OK closes it");
    report.check(fieldText(path) == pathBefore, "the path is unchanged (\"" + fieldTextUtf8(path) + "\")");
    report.check(allLines(list) == linesBefore, "the list is unchanged");
}

// Chooses the drive `drive` ("M:") in the selector as a person picks it from the list.
bool chooseDrive(Report& report, HWND dialog, const std::wstring& drive)
{
    const HWND drives = dialogControl(dialog, "DriveComboBox");
    const std::wstring letter = lower(drive);
    // Searches the whole list from its start for an entry that begins with the letter and colon,
    // so "m:" also finds an entry with a label behind it. The search ignores case, which is why
    // the caption's case is checked separately below.
    const LRESULT index =
        SendMessageW(drives, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(letter.c_str()));
    std::wstring listed;
    const auto count = static_cast<int>(SendMessageW(drives, CB_GETCOUNT, 0, 0));
    for (int entry = 0; entry < count; ++entry) {
        wchar_t caption[256] = {};
        SendMessageW(drives, CB_GETLBTEXT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(caption));
        listed += std::wstring(caption) + L"|";
    }
    if (!report.check(index != CB_ERR,
                      "the drive selector lists " + brimsel::platform::narrowName(letter) + " among "
                          + brimsel::platform::narrowName(listed)))
        return false;
    wchar_t caption[256] = {};
    SendMessageW(drives, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(caption));
    report.check(std::wstring(caption).rfind(letter, 0) == 0,
                 "in lower case (\"" + brimsel::platform::narrowName(caption) + "\")");
    // Setting the selection from code notifies nobody, so the CBN_SELCHANGE that a person's choice
    // would cause is posted by hand. The selection comes first, for the dialog to find the new
    // drive when it handles the message.
    SendMessageW(drives, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(drives), CBN_SELCHANGE), reinterpret_cast<LPARAM>(drives));
    const HWND path = dialogControl(dialog, "DirEdit");
    // For "M:" the path must become "m:\", whatever case the dialog writes it in.
    return report.check(pollUntil([&] { return lower(fieldText(path)) == letter + L"\\"; }, StepLimitMs),
                        "choosing it shows its root (\"" + fieldTextUtf8(path) + "\")");
}

} // namespace

// Runs one program through several openings of the dialog, where each relies on the folder the one
// before closed at. An early return leaves the program running until `program` is destroyed, which
// terminates it.
void checkFolderDialog(Report& report, const Setup& setup)
{
    Program program;
    const HWND main = startMainWindow(report, program, setup);
    if (!main)
        return;
    const HWND mainField = mainControl(main, "DirEdit");
    const std::wstring album = setup.folder + L"\\Verdi - Aida";
    const std::wstring vanishing = album + L"\\Sparita";
    // Made before the dialog opens, so that it is there when the album is entered and its
    // subfolders are listed. A folder left by an earlier run makes the call fail and serves as
    // well.
    CreateDirectoryW(vanishing.c_str(), nullptr);
    // Differs from the working folder, so the check of where the dialog opens shows that it did
    // not take its start from this field.
    SetWindowTextW(mainField, L"C:\\scritto a mano");

    HWND dialog = openDialog(report, program, main);
    if (!dialog)
        return;
    checkLook(report, dialog, main);
    checkFolderPictures(report, dialog, dpiOf(dialog));
    // Comes before the moves and leaves the path alone, as the selection is changed and put back
    // without a notification. The list checks that follow expect the dialog still at the working
    // folder.
    checkDrivePictures(report, dialog);
    if (!checkListMoves(report, dialog, setup.folder))
        return;
    checkRefusedMove(report, program, dialog, vanishing);

    // Tab takes the focus to "&OK", on which the key O alone presses it.
    const HWND list = dialogControl(dialog, "DirectoryListBox");
    // Both messages go to the same thread's queue, so the O is handled after Tab has moved the
    // focus.
    pressKey(list, VK_TAB);
    PostMessageW(list, WM_CHAR, L'o', 1);
    if (!report.check(closed(dialog, main), "Tab, then O, presses \"&OK\": the dialog is destroyed"))
        return;
    // The refused move left the path at the album, so that is the folder expected here.
    report.check(fieldText(mainField) == album,
                 "\"&OK\" hands the folder shown into DirEdit (\"" + fieldTextUtf8(mainField) + "\")");

    // The field now names the parent of the album, so a dialog that started from it would show a
    // different folder from the one expected.
    SetWindowTextW(mainField, setup.folder.c_str());
    dialog = openDialog(report, program, main);
    if (!dialog)
        return;
    report.check(fieldText(dialogControl(dialog, "DirEdit")) == album,
                 "the next dialog opens where the last one closed, whatever DirEdit held");

    const wchar_t* drive = _wgetenv(L"BRIMSEL_TEST_DRIVE");
    // An unset or empty variable counts as a failed check, and `&&` then keeps `chooseDrive` from
    // being called with it.
    if (report.check(drive && *drive, "BRIMSEL_TEST_DRIVE names a drive for the checks of a drive's root")
        && chooseDrive(report, dialog, drive)) {
        // Posted, so the driver does not wait inside the click while the dialog closes.
        PostMessageW(dialogControl(dialog, "SDButtonOK"), BM_CLICK, 0, 0);
        if (!report.check(closed(dialog, main), "clicking \"&OK\" closes the dialog"))
            return;
        const std::wstring root = lower(drive);
        // The dialog showed "m:\" for a drive named "M:", and the field must now hold "m:". Both
        // sides are lowered, so only the missing backslash is at stake.
        report.check(lower(fieldText(mainField)) == root,
                     "a drive's root comes back without its backslash (\"" + fieldTextUtf8(mainField) + "\")");

        // A close from outside counts as "&OK".
        SetWindowTextW(mainField, L"");
        // The field was emptied first, so a root found in it afterwards must have come from this
        // closing. The dialog opens at that root because the last one closed there.
        dialog = openDialog(report, program, main);
        if (!dialog)
            return;
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        if (!report.check(closed(dialog, main), "a close request closes the dialog"))
            return;
        report.check(lower(fieldText(mainField)) == root,
                     "and hands back the root it opened at (\"" + fieldTextUtf8(mainField) + "\")");
    }

    // "&OK" has the focus when the dialog shows, and Enter presses it.
    SetWindowTextW(mainField, L"");
    dialog = openDialog(report, program, main);
    if (!dialog)
        return;
    // The key goes straight to the button, with no Tab before it. Since the field was emptied, any
    // text in it afterwards shows that the dialog handed a folder back.
    pressKey(dialogControl(dialog, "SDButtonOK"), VK_RETURN);
    if (!report.check(closed(dialog, main), "Enter on \"&OK\" closes the dialog"))
        return;
    report.check(!fieldText(mainField).empty(), "and it hands back its folder (\"" + fieldTextUtf8(mainField) + "\")");

    clickSpeedButton(main, "SpeedButtonEsci");
    // The program has to end by itself within the limit, before `program` goes out of scope and
    // would terminate it.
    report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
}

} // namespace driver
