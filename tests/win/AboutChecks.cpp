#include "AboutParts.h"
#include "ActivationChecks.h"
#include "Checks.h"
#include "MainWindowParts.h"
#include "TextChecks.h"

#include "forms/Colour.h"
#include "forms/FormTables.h"

#include <string>

namespace driver {
namespace {

using brimsel::forms::Colour;

// What the label shows, as the window publishes it on the label (see win/window/HyperLabel.h).
constexpr const wchar_t* LinkColourProperty = L"BrimselHyperLabelColour";
constexpr unsigned LinkColourTag = 0x1000000;

std::string colourName(Colour colour)
{
    if (colour == brimsel::forms::clNavy)
        return "navy";
    if (colour == brimsel::forms::clBlue)
        return "blue";
    if (colour == brimsel::forms::clRed)
        return "red";
    return "#" + std::to_string(colour);
}

// The colour a link's text is drawn in; none (all ones) when the label does not say.
Colour linkColour(HWND label)
{
    const auto value = reinterpret_cast<UINT_PTR>(GetPropW(label, LinkColourProperty));
    if (!(value & LinkColourTag))
        return 0xFFFFFFFF;
    return static_cast<Colour>(value & ~static_cast<UINT_PTR>(LinkColourTag));
}

// Checks one showing of the dialog, then closes it with "&Ok".
void checkOneShowing(Report& report, const Program& program, HWND main, const char* how)
{
    const HWND about = findAbout(program);
    if (!report.check(about != nullptr, std::string(how) + " opens the dialog \"Informazioni\""))
        return;
    report.check(GetWindow(about, GW_OWNER) == main, "the dialog is owned by the main window");
    report.check(!IsWindowEnabled(main), "the main window takes no input while it is open");
    const unsigned dpi = dpiOf(about);
    RECT client{};
    GetClientRect(about, &client);
    report.check(client.right == scaled(344, dpi) && client.bottom == scaled(170, dpi),
                 "its client area is " + describe(client));
    checkAboutControls(report, about, dpi);
    checkTextsFit(report, about, brimsel::forms::aboutForm(), dpi);
    checkAboutLook(report, about, dpi);
    checkActivationPassedOn(report, main, about, aboutControl(about, "ButtonOk"), "the About dialog and its \"&Ok\"");
    for (const char* link : {"HyperLabel1", "HyperLabel2"}) {
        const Colour colour = linkColour(aboutControl(about, link));
        report.check(colour == brimsel::forms::clNavy,
                     std::string(link) + " rests in " + colourName(colour) + " (expected navy)");
    }
    const HWND ok = aboutControl(about, "ButtonOk");
    PostMessageW(ok, BM_CLICK, 0, 0);
    report.check(pollUntil([&] { return !IsWindow(about); }, StepLimitMs), "\"&Ok\" closes and destroys it");
    report.check(pollUntil([&] { return IsWindowEnabled(main) != FALSE; }, StepLimitMs),
                 "the main window takes input again");
}

// A left press on the mail link, moved off it and released away: red, then the navy saved at
// the entry, and nothing opened (the dialog stays the only window of the program).
void checkPressDraggedAway(Report& report, const Program& program)
{
    const HWND about = findAbout(program);
    const HWND link = about ? aboutControl(about, "HyperLabel1") : nullptr;
    if (!report.check(link != nullptr, "the About dialog is open again"))
        return;
    RECT place{};
    GetWindowRect(link, &place);
    // From a spot beside the link onto it, nudged while no entry has come: a pointer put where it
    // already was makes no move, and the window under it only learns of moves.
    SetCursorPos(place.left - 40, place.bottom + 30);
    Sleep(100);
    const int x = (place.left + place.right) / 2;
    const int y = (place.top + place.bottom) / 2;
    int nudge = 0;
    {
        const bool shown = pollUntil(
            [&] {
                SetCursorPos(x + (nudge++ % 2), y);
                return linkColour(link) == brimsel::forms::clBlue;
            },
            StepLimitMs);
        report.check(shown, "the pointer over the mail link turns it blue (" + colourName(linkColour(link)) + ")");
    }
    INPUT press{};
    press.type = INPUT_MOUSE;
    press.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    SendInput(1, &press, sizeof press);
    {
        const bool shown = pollUntil([&] { return linkColour(link) == brimsel::forms::clRed; }, StepLimitMs);
        report.check(shown, "a left press turns it red (" + colourName(linkColour(link)) + ")");
    }
    SetCursorPos(place.left - 40, place.bottom + 30);
    {
        const bool shown = pollUntil([&] { return linkColour(link) == brimsel::forms::clNavy; }, StepLimitMs);
        report.check(shown, "dragged off it, it shows navy again (" + colourName(linkColour(link)) + ")");
    }
    INPUT release{};
    release.type = INPUT_MOUSE;
    release.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(1, &release, sizeof release);
    Sleep(200);
    report.check(linkColour(link) == brimsel::forms::clNavy && IsWindow(about),
                 "released away, it stays navy and the dialog open");
    PostMessageW(aboutControl(about, "ButtonOk"), WM_KEYDOWN, VK_ESCAPE, 0);
    report.check(pollUntil([&] { return !IsWindow(about); }, StepLimitMs), "Esc closes it");
}

} // namespace

void checkAboutDialog(Report& report, const Setup& setup)
{
    Program program;
    const HWND main = startMainWindow(report, program, setup);
    if (!main)
        return;
    // The instance made at start-up is hidden: no About dialog shows before the button.
    report.check(findWindowOf(program, L"Informazioni", L"#32770", 500) == nullptr,
                 "no About dialog shows at start-up");
    clickSpeedButton(main, "InfoSpeedButton");
    checkOneShowing(report, program, main, "\"&About...\"");
    // Alt+A, as the keyboard delivers it to the focused field.
    PostMessageW(controlNamed(main, brimsel::forms::mainForm(), "DirEdit"), WM_SYSCHAR, L'a', 1 << 29);
    checkOneShowing(report, program, main, "Alt+A");
    clickSpeedButton(main, "InfoSpeedButton");
    checkPressDraggedAway(report, program);
    clickSpeedButton(main, "SpeedButtonEsci");
    report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
}

} // namespace driver
