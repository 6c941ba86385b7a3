// The windows at another dpi: started at 144 and 120 dpi, and moved while shown to a monitor of
// another dpi, as the system tells a window that has been dragged there.
#include "AboutParts.h"
#include "BoxChecks.h"
#include "Checks.h"
#include "FolderPictureChecks.h"
#include "MainWindowParts.h"
#include "RemoteMemory.h"
#include "TextChecks.h"
#include "win/drawing/Dpi.h"

#include "forms/FormTables.h"

#include <functional>
#include <string>

namespace driver {
namespace {

void checkClient(Report& report, HWND window, int width, int height)
{
    RECT client{};
    GetClientRect(window, &client);
    report.check(client.right == width && client.bottom == height,
                 "its client area is " + describe(client) + " (expected " + std::to_string(width) + "x"
                     + std::to_string(height) + ")");
}

// Opens the About dialog, checks it laid out at `dpi` as `checks` say, and closes it.
void withAbout(Report& report, const Program& program, HWND main, const std::function<void(HWND)>& checks)
{
    clickSpeedButton(main, "InfoSpeedButton");
    const HWND about = findAbout(program);
    if (!report.check(about != nullptr, "the About dialog opens"))
        return;
    checks(about);
    PostMessageW(aboutControl(about, "ButtonOk"), BM_CLICK, 0, 0);
    report.check(pollUntil([&] { return !IsWindow(about); }, StepLimitMs), "\"&Ok\" closes it");
}

// Opens the folder dialog, checks the pictures of its list's lines at `dpi`, and closes it.
void checkFolderPicturesAt(Report& report, const Program& program, HWND main, unsigned dpi)
{
    clickSpeedButton(main, "SpeedButton1");
    const HWND dialog = findWindowOf(program, L"", L"TSelectDirForm");
    if (!report.check(dialog != nullptr, "the folder dialog opens"))
        return;
    checkFolderPictures(report, dialog, dpi);
    PostMessageW(controlNamed(dialog, brimsel::forms::selectDirForm(), "SDButtonOK"), BM_CLICK, 0, 0);
    report.check(pollUntil([&] { return !IsWindow(dialog) && IsWindowEnabled(main); }, StepLimitMs),
                 "\"&OK\" closes it");
}

void checkAboutAt(Report& report, HWND about, unsigned dpi)
{
    checkClient(report, about, scaled(344, dpi), scaled(170, dpi));
    checkAboutControls(report, about, dpi);
    checkTextsFit(report, about, brimsel::forms::aboutForm(), dpi);
    checkAboutLook(report, about, dpi);
}

void checkMainAt(Report& report, HWND main, unsigned dpi)
{
    checkClient(report, main, scaled(332, dpi), scaled(118, dpi));
    checkControls(report, main, brimsel::forms::mainForm(), dpi, paintedOnMainWindow);
    checkPaintedControls(report, main);
    checkTextsFit(report, main, brimsel::forms::mainForm(), dpi);
}

// Tells `window` of `program` what the system tells a window dragged from a monitor of `from`
// dpi onto one of `to`: it asks the size the window wants there (WM_GETDPISCALEDSIZE), the
// present size scaled where it names none, and then suggests that size, centred where the window
// was (WM_DPICHANGED). Checks that the window takes the suggested place.
void moveToDpi(Report& report, const Program& program, HWND window, unsigned from, unsigned to)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    SIZE size{MulDiv(frame.right - frame.left, static_cast<int>(to), static_cast<int>(from)),
              MulDiv(frame.bottom - frame.top, static_cast<int>(to), static_cast<int>(from))};
    RemoteMemory memory(program.process(), sizeof(RECT));
    if (!report.check(memory.valid() && memory.write(&size, sizeof size), "the program's memory takes a size"))
        return;
    DWORD_PTR wantsSize = 0;
    if (SendMessageTimeoutW(window, WM_GETDPISCALEDSIZE, to, memory.address(), SMTO_NORMAL, StepLimitMs, &wantsSize)
        && wantsSize)
        memory.read(&size, sizeof size);
    const int left = std::max(0, static_cast<int>(frame.left + frame.right - size.cx) / 2);
    const int top = std::max(0, static_cast<int>(frame.top + frame.bottom - size.cy) / 2);
    const RECT suggested{left, top, left + size.cx, top + size.cy};
    memory.write(&suggested, sizeof suggested);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(window, WM_DPICHANGED, MAKEWPARAM(to, to), memory.address(), SMTO_NORMAL, StepLimitMs,
                        &ignored);
    RECT moved{};
    GetWindowRect(window, &moved);
    // Where the frame is drawn at a dpi of the system's own (Wine's), the window corrects the
    // height the suggestion gives it to hold its client area: the client area is checked apart.
    report.check(moved.left == suggested.left && moved.top == suggested.top,
                 "moved to " + std::to_string(to) + " dpi, \"" + windowTextUtf8(window) + "\" lies at "
                     + describe(moved) + ", where the system suggests (" + describe(suggested) + ")");
}

} // namespace

void checkHighDpi(Report& report, const Setup& setup)
{
    // The driver reads sizes as they are: a process that is not dpi aware would be given them
    // scaled back to 96 dpi.
    SetProcessDPIAware();
    withPrefixDpi(report, 144, [&] {
        Program program;
        const HWND main = startMainWindow(report, program, setup);
        if (!main)
            return;
        checkMainAt(report, main, 144);
        withAbout(report, program, main, [&](HWND about) { checkAboutAt(report, about, 144); });
        checkFolderPicturesAt(report, program, main, 144);
        clickSpeedButton(main, "SpeedButtonEsci");
        report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
    });
    // At 120 dpi the windows' face is wider than the lines were laid out for.
    withPrefixDpi(report, 120, [&] {
        Program program;
        const HWND main = startMainWindow(report, program, setup);
        if (!main)
            return;
        withAbout(report, program, main, [&](HWND about) {
            checkAboutAt(report, about, 120);
            checkLettersKeepTheirShape(report, about, brimsel::forms::aboutForm(), 120);
        });
        clickSpeedButton(main, "SpeedButtonEsci");
        report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
    });
}

void checkDpiChange(Report& report, const Setup& setup)
{
    SetProcessDPIAware();
    Program program;
    const HWND main = startMainWindow(report, program, setup);
    if (!main)
        return;
    withAbout(report, program, main, [&](HWND about) {
        checkLettersKeepTheirShape(report, about, brimsel::forms::aboutForm(), 96);
        moveToDpi(report, program, about, 96, 144);
        checkAboutAt(report, about, 144);
    });

    SetWindowTextW(controlNamed(main, brimsel::forms::mainForm(), "DirEdit"), L"");
    clickSpeedButton(main, "SpeedButton2");
    const HWND box = findMessageBox(program, L"Error");
    if (report.check(box != nullptr, "an empty destination shows the box \"Error\"")) {
        moveToDpi(report, program, box, 96, 144);
        checkBoxLayout(report, box, 144);
        checkCaptionRoom(report, box, 144);
        answer(box, IDOK);
    }
    pollUntil([&] { return IsWindowEnabled(main) != FALSE; }, StepLimitMs);

    moveToDpi(report, program, main, 96, 144);
    checkMainAt(report, main, 144);
    moveToDpi(report, program, main, 144, 96);
    checkMainAt(report, main, 96);
    clickSpeedButton(main, "SpeedButtonEsci");
    report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
}

} // namespace driver
