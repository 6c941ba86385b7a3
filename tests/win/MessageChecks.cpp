/*
 * Drives the program through the message boxes of its build command: a wrong directory, a new
 * index, an existing index kept and then replaced, and an index that cannot be written. Each step
 * clicks without waiting, finds the box by its caption, checks it and answers it, so that the
 * command can finish before the next click. The order matters: the question check leaves an
 * ALBUMS.INF behind, which the error check holds open and the last step deletes once the program
 * has ended.
 */
#include "ActivationChecks.h"
#include "BoxChecks.h"
#include "BoxTexts.h"
#include "Checks.h"
#include "MainWindowParts.h"

#include "forms/FormTables.h"
#include "platform/Win32Text.h"

#include <string>

namespace driver {
namespace {

const char* const WrongDirectory = "Directory inserita incorretta";

// A missing button gives "(none)", so the caller's comparison fails with a readable message.
std::string buttonText(HWND box, int id)
{
    const HWND button = GetDlgItem(box, id);
    return button ? windowTextUtf8(button) : std::string("(none)");
}

// The click is only posted, so the caller goes straight on to look for the box that the click
// brings.
void clickBuild(HWND main)
{
    clickSpeedButton(main, "SpeedButton2");
}

// Whether the screen shows a pixel of `colour` in `place`.
bool showsColour(const RECT& place, COLORREF colour)
{
    // The device context of the whole screen takes screen coordinates, which is what placeOnScreen
    // returns. The match is exact, and the first pixel found ends both loops.
    const HDC screen = GetDC(nullptr);
    bool found = false;
    for (int y = place.top; y < place.bottom && !found; ++y)
        for (int x = place.left; x < place.right && !found; ++x)
            found = GetPixel(screen, x, y) == colour;
    ReleaseDC(nullptr, screen);
    return found;
}

void checkApplicationWindow(Report& report, HWND main)
{
    const HWND application = GetWindow(main, GW_OWNER);
    report.check(application != nullptr && windowText(application) == L"Brimsel v1.0",
                 "the main window is owned by the application's window \"" + windowTextUtf8(application) + "\"");
    // The shell gives a taskbar button to a visible window that has no owner and is not a tool
    // window. An owned window, such as the main one, gets none by default.
    report.check(application && IsWindowVisible(application) && !GetWindow(application, GW_OWNER)
                     && !(GetWindowLongPtrW(application, GWL_EXSTYLE) & WS_EX_TOOLWINDOW),
                 "that window is the program's taskbar button");
}

void checkPictures(Report& report, HWND main)
{
    struct Shown {
        const char* button;
        COLORREF colour;
        const char* what;
    };
    // One pixel of the pure colour inside the button's place is enough, so this tells that a
    // picture is there, not that its shape is right.
    for (const Shown& shown : {Shown{"SpeedButton2", RGB(255, 0, 0), "the red tick"},
                               Shown{"SpeedButtonEsci", RGB(255, 0, 0), "the red button"},
                               Shown{"InfoSpeedButton", RGB(0, 0, 255), "the blue book"},
                               Shown{"SpeedButton1", RGB(255, 255, 0), "the yellow folders"}}) {
        const RECT place = placeOnScreen(main, shown.button);
        report.check(pollUntil([&] { return showsColour(place, shown.colour); }, StepLimitMs),
                     std::string(shown.button) + " shows " + shown.what);
    }
}

// Builds and answers the box that comes; the box must have the caption, text and buttons given.
HWND expectBox(Report& report, const Program& program, const wchar_t* caption, const std::string& text)
{
    const HWND box = findMessageBox(program, caption);
    if (!report.check(box != nullptr, "a box captioned \"" + brimsel::platform::narrowName(caption) + "\" comes"))
        return nullptr;
    // A wrong text is reported but the box is still returned, open, and the caller has to answer
    // it. Null means only that no box came.
    report.check(messageText(box) == text, "it says \"" + messageText(box) + "\"");
    checkCaptionRoom(report, box, dpiOf(box));
    return box;
}

// The folder must hold no ALBUMS.INF at the start, or the first click would bring the "Warning"
// question instead of "Information". On success the replaced index stays in the folder.
void checkQuestion(Report& report, const Program& program, HWND main, const std::wstring& folder)
{
    const std::wstring index = folder + L"\\ALBUMS.INF";
    SetWindowTextW(mainControl(main, "DirEdit"), folder.c_str());
    clickBuild(main);
    HWND box = expectBox(report, program, L"Information", createdInSample(albumCount(folder)));
    if (!box)
        return;
    report.check(buttonText(box, IDOK) == "OK", "its button reads \"" + buttonText(box, IDOK) + "\"");
    report.check(GetDlgItem(box, 20) != nullptr, "it shows an icon");
    answer(box, IDOK);
    bool exists = false;
    // Kept as the reference for both answers: after Esc the file must equal it byte for byte,
    // after "&Yes" it must be one record longer.
    const std::string first = readFile(index, exists);

    // Esc on the question keeps the index.
    clickBuild(main);
    box = expectBox(report, program, L"Warning", questionTelling(NoDifference));
    if (!box)
        return;
    report.check(buttonText(box, IDYES) == "&Yes" && buttonText(box, IDNO) == "&No",
                 "its buttons read \"" + buttonText(box, IDYES) + "\" and \"" + buttonText(box, IDNO) + "\"");
    // The high word tells whether the dialog has a default button at all; only with DC_HASDEFID
    // there is the low word that button's id.
    const LRESULT defaultId = SendMessageW(box, DM_GETDEFID, 0, 0);
    report.check(HIWORD(defaultId) == DC_HASDEFID && LOWORD(defaultId) == IDYES, "\"&Yes\" is the default button");
    PostMessageW(GetDlgItem(box, IDYES), WM_KEYDOWN, VK_ESCAPE, 0);
    report.check(pollUntil([&] { return !IsWindow(box); }, StepLimitMs), "Esc closes the question");
    // The wait of 500 is spent in full when this passes, because it looks for a box that must not
    // come.
    report.check(findWindowOf(program, L"Information", L"#32770", 500) == nullptr && readFile(index, exists) == first,
                 "Esc answers No: nothing further, ALBUMS.INF as it was");

    // "&Yes" replaces it with the new scan, which has one more album.
    const std::wstring added = folder + L"\\Nuovo album";
    // An empty folder is enough to count as one more album, which is the "1 album nuovo" expected
    // in the question below.
    CreateDirectoryW(added.c_str(), nullptr);
    // The question can vanish a moment before the command is over, so the next click waits until
    // the main window is enabled again.
    pollUntil([&] { return IsWindowEnabled(main) != FALSE; }, StepLimitMs);
    clickBuild(main);
    box = expectBox(report, program, L"Warning",
                    questionTelling("1 album nuovo, 0 rimossi, 0 con un numero di CD diverso."));
    if (box && report.check(answer(box, IDYES), "\"&Yes\" closes the question")) {
        // albumCount runs again here, after the folder was added, so the expected text includes
        // the new album.
        box = expectBox(report, program, L"Information", createdInSample(albumCount(folder)));
        if (box)
            answer(box, IDOK);
        const std::string replaced = readFile(index, exists);
        // An index takes one record per album and one more: with 3 albums the first file has 4
        // records and the replaced one 5, a difference of exactly RecordSize.
        report.check(static_cast<long long>(replaced.size()) == static_cast<long long>(first.size()) + RecordSize,
                     "ALBUMS.INF is replaced, " + std::to_string(replaced.size()) + " bytes");
    }
    // Both early returns lie before the folder is created, so it is removed again however the
    // replacement went.
    RemoveDirectoryW(added.c_str());
}

// An empty field serves as the wrong directory. The activation check needs the box still open, so
// it comes before the answer.
void checkWrongDirectory(Report& report, const Program& program, HWND main)
{
    SetWindowTextW(mainControl(main, "DirEdit"), L"");
    clickBuild(main);
    const HWND box = expectBox(report, program, L"Error", WrongDirectory);
    if (!box)
        return;
    report.check(buttonText(box, IDOK) == "OK", "its button reads \"" + buttonText(box, IDOK) + "\"");
    checkActivationPassedOn(report, main, box, GetDlgItem(box, IDOK), "the message box and its \"OK\"");
    answer(box, IDOK);
}

// The index held open by the driver cannot be replaced: after "&Yes" the write fails and the
// standard error report shows the system's error with its full stop.
void checkErrorReport(Report& report, const Program& program, HWND main, const std::wstring& folder)
{
    // The box answered last by the check before may have closed while its command was still
    // finishing.
    pollUntil([&] { return IsWindowEnabled(main) != FALSE; }, StepLimitMs);
    const std::wstring index = folder + L"\\ALBUMS.INF";
    // Share mode 0 refuses other opens of the file, for reading as well as writing, for as long as
    // `held` lives, so it must outlast the "&Yes" below. OPEN_EXISTING makes the check depend on
    // the index left by checkQuestion.
    const brimsel::platform::FileHandle held(
        CreateFileW(index.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!report.check(static_cast<bool>(held), "the driver holds ALBUMS.INF open"))
        return;
    SetWindowTextW(mainControl(main, "DirEdit"), folder.c_str());
    clickBuild(main);
    // Held open, the old index cannot be read either (a sharing violation): the change line says
    // so.
    HWND box = expectBox(report, program, L"Warning", questionTelling("Impossibile leggerlo (I/O error 32)."));
    if (!box || !answer(box, IDYES))
        return;
    box = findMessageBox(program, L"Brimsel v1.0");
    if (!report.check(box != nullptr, "the standard error report comes, captioned \"Brimsel v1.0\""))
        return;
    const std::string text = messageText(box);
    // Either wording passes; both must end in the full stop.
    report.check(text == "File access denied." || text == "I/O error 32.",
                 "it says \"" + text + "\", the system's error with its full stop");
    checkCaptionRoom(report, box, dpiOf(box));
    report.check(GetDlgItem(box, 20) != nullptr && buttonText(box, IDOK) == "OK", "with an icon and \"OK\"");
    answer(box, IDOK);
    // The failed write must not end the program: checkMessages still needs this window for Alt+E.
    report.check(pollUntil([&] { return IsWindowEnabled(main) != FALSE; }, StepLimitMs), "the window carries on");
}

} // namespace

// The checks share one running program and one folder. A check that stops early returns only from
// its own function, so the closing steps still run; only a main window that does not come skips
// them.
void checkMessages(Report& report, const Setup& setup)
{
    Program program;
    const HWND main = startMainWindow(report, program, setup);
    if (!main)
        return;
    checkApplicationWindow(report, main);
    checkPictures(report, main);
    checkWrongDirectory(report, program, main);
    checkQuestion(report, program, main, setup.folder);
    checkErrorReport(report, program, main, setup.folder);
    // Alt+E, as the keyboard delivers it to the focused field.
    PostMessageW(mainControl(main, "DirEdit"), WM_SYSCHAR, L'e', 1 << 29);
    // Bit 29 in the message above is the one that says Alt is held down. Waiting for the end here
    // also means that the program is gone before its index is deleted.
    report.check(program.hasEnded(StepLimitMs), "Alt+E ends the program");
    // The collection is left as it was found, for the groups after this one.
    const std::wstring index = setup.folder + L"\\ALBUMS.INF";
    report.check(DeleteFileW(index.c_str()) != FALSE,
                 "ALBUMS.INF is removed again (error " + std::to_string(GetLastError()) + ")");
}

} // namespace driver
