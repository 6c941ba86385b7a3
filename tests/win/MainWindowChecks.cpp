#include "ActivationChecks.h"
#include "BoxTexts.h"
#include "Checks.h"
#include "MainWindowParts.h"
#include "TextChecks.h"

#include "forms/FormTables.h"

#include <commctrl.h>

namespace driver {

namespace {

// Clicks "&Esegui" the way a person does, without waiting for the click to finish: it runs
// until the message box it shows is answered.
void clickBuild(HWND main)
{
    clickSpeedButton(main, "SpeedButton2");
}

void checkLayout(Report& report, HWND main)
{
    report.check(windowText(main) == L"Brimsel v1.1", "the caption is \"" + windowTextUtf8(main) + "\"");
    const unsigned dpi = dpiOf(main);
    RECT client{};
    GetClientRect(main, &client);
    const RECT expectedClient{0, 0, scaled(332, dpi), scaled(118, dpi)};
    report.check(EqualRect(&client, &expectedClient) != FALSE,
                 "the client area is " + describe(client) + " at " + std::to_string(dpi) + " dpi (expected "
                     + describe(expectedClient) + ")");
    checkControls(report, main, brimsel::forms::mainForm(), dpi, paintedOnMainWindow);
    checkPaintedControls(report, main);
    checkTextsFit(report, main, brimsel::forms::mainForm(), dpi);
}

// The folder button shows only a picture: resting the pointer on it shows its name as a tooltip.
void checkFolderButtonTip(Report& report, const Program& program, HWND main)
{
    const RECT place = placeOnScreen(main, "SpeedButton1");
    const int x = (place.left + place.right) / 2;
    const int y = (place.top + place.bottom) / 2;
    movePointer(x - 1, y);
    movePointer(x, y);
    // A tooltip keeps its text to itself, not as its caption: it is asked for it.
    const HWND tip = findWindowOf(program, L"", TOOLTIPS_CLASSW);
    const std::string shown = tip ? fieldTextUtf8(tip) : "(none)";
    report.check(shown == brimsel::forms::FolderButtonName,
                 "resting on the folder button shows its name as a tooltip (\"" + shown + "\")");
    // Off the window again, so that no tooltip lies over what later checks read.
    movePointer(place.right + 40, place.bottom + 80);
    if (tip)
        pollUntil([&] { return !IsWindowVisible(tip); }, StepLimitMs);
}

// The taskbar's button stands for the application's window: activated from there, the program
// hands the activation on, and typed keys reach the field that had the focus.
void checkActivation(Report& report, HWND main)
{
    const HWND field = mainControl(main, "DirEdit");
    checkActivationPassedOn(report, main, main, field, "the main window and DirEdit");
    typeKey('Q');
    const bool typed = pollUntil([&] { return fieldText(field) == L"q"; }, StepLimitMs);
    report.check(typed, "a key typed then goes into DirEdit (\"" + fieldTextUtf8(field) + "\")");
    SetWindowTextW(field, L"");
}

void checkTitleBox(Report& report, HWND main)
{
    const HWND titleBox = mainControl(main, "TitleCheckBox");
    const HWND titleEdit = mainControl(main, "TitleEdit");
    report.check(titleEdit && !IsWindowEnabled(titleEdit), "the title field starts disabled");
    SendMessageW(titleBox, BM_CLICK, 0, 0);
    report.check(titleEdit && IsWindowEnabled(titleEdit), "ticking the title check box enables the title field");
    // Untick it again, so the index below is built without a title.
    SendMessageW(titleBox, BM_CLICK, 0, 0);
    report.check(titleEdit && !IsWindowEnabled(titleEdit), "unticking it disables the title field again");
}

// A real pointer on "&Esegui", with the collection in the destination field: held down on it,
// the button is drawn pushed in; dragged off, it comes up again, and released there, nothing is
// built.
void checkPressDraggedOff(Report& report, const Program& program, HWND main, const std::wstring& folder)
{
    SetWindowTextW(mainControl(main, "DirEdit"), folder.c_str());
    const RECT place = placeOnScreen(main, "SpeedButton2");
    // Beside the button, between it and "&About...", on the window's bare background.
    const int besideX = place.right + (placeOnScreen(main, "InfoSpeedButton").left - place.right) / 2;
    const int middleY = (place.top + place.bottom) / 2;
    movePointer((place.left + place.right) / 2, middleY, MOUSEEVENTF_LEFTDOWN);
    report.check(pollUntil([&] { return differencesAtRest(main, "SpeedButton2") > 0; }, StepLimitMs),
                 "a left press on \"&Esegui\" shows it pushed in");
    movePointer(besideX, middleY);
    report.check(pollUntil([&] { return differencesAtRest(main, "SpeedButton2") == 0; }, StepLimitMs),
                 "dragged off it, the button comes up again");
    movePointer(besideX, middleY, MOUSEEVENTF_LEFTUP);
    // A click would show its box within the time any step is given.
    const bool boxCame = findWindowOf(program, L"Information", L"#32770", StepLimitMs) != nullptr;
    bool exists = false;
    readFile(folder + L"\\ALBUMS.INF", exists);
    report.check(!boxCame && !exists, "released off it, nothing is built");
}

// Builds the index, then declines to replace it; false when a step left the window in a state
// the later checks cannot start from.
bool checkBuildAndDecline(Report& report, const Program& program, HWND main, const std::wstring& folder)
{
    const std::wstring index = folder + L"\\ALBUMS.INF";
    SetWindowTextW(mainControl(main, "DirEdit"), folder.c_str());
    clickBuild(main);
    HWND box = findMessageBox(program, L"Information");
    if (!report.check(box != nullptr, "\"&Esegui\" shows a box captioned \"Information\""))
        return false;
    report.check(messageText(box) == createdInSample(albumCount(folder)), "it says \"" + messageText(box) + "\"");
    if (!report.check(answer(box, IDOK), "OK closes it"))
        return false;
    bool exists = false;
    const std::string built = readFile(index, exists);
    const long long expectedSize = RecordSize * (1 + albumCount(folder));
    report.check(exists && static_cast<long long>(built.size()) == expectedSize,
                 "ALBUMS.INF is written, " + std::to_string(built.size()) + " bytes (expected "
                     + std::to_string(expectedSize) + ")");
    checkSameAsNative(report, built);

    clickBuild(main);
    box = findMessageBox(program, L"Warning");
    if (!report.check(box != nullptr, "\"&Esegui\" again asks in a box captioned \"Warning\""))
        return false;
    report.check(messageText(box) == questionTelling(NoDifference), "it asks \"" + messageText(box) + "\"");
    if (!report.check(answer(box, IDNO), "No closes it"))
        return false;
    // The command is over when the window takes input again.
    report.check(pollUntil([&] { return IsWindowEnabled(main) != FALSE; }, StepLimitMs),
                 "the window takes input again");
    const std::string after = readFile(index, exists);
    report.check(exists && after == built, "ALBUMS.INF is left as it was");
    return true;
}

} // namespace

void checkMainWindow(Report& report, const Setup& setup)
{
    Program program;
    const HWND main = startMainWindow(report, program, setup);
    if (!main)
        return;
    checkLayout(report, main);
    checkFolderButtonTip(report, program, main);
    checkActivation(report, main);
    checkTitleBox(report, main);
    checkPressDraggedOff(report, program, main, setup.folder);
    if (!checkBuildAndDecline(report, program, main, setup.folder))
        return;
    clickSpeedButton(main, "SpeedButtonEsci");
    report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
}

} // namespace driver
