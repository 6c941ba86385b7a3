// What the index command's message boxes tell beside their described texts, seen from outside:
// the success message exactly as described when there is nothing to report, the lines a build
// adds below it (folders left out, names the player shows otherwise, folders nearly counted as
// discs), the change line below the replace question, and a report too long for a box cut to
// its first lines, the box on the screen and its text whole, at 96 and 144 dpi. A screen reader
// reads each box from another process as an alert that tells its whole text.
#include "AccessibleText.h"
#include "BoxChecks.h"
#include "BoxTexts.h"
#include "Checks.h"
#include "MainWindowParts.h"
#include "RemoteAccessible.h"

#include "platform/Win32Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace driver {
namespace {

using brimsel::platform::narrowName;
using brimsel::platform::wideName;

// Types `folder` into DirEdit and clicks "&Esegui" without waiting for what follows.
void buildIn(HWND main, const std::wstring& folder)
{
    SetWindowTextW(mainControl(main, "DirEdit"), folder.c_str());
    clickSpeedButton(main, "SpeedButton2");
}

// The names of the children a tool finds under `object`, in its order.
std::vector<std::wstring> listedNames(IAccessible& object)
{
    std::vector<std::wstring> names;
    for (const ListedChild& child : listedChildren(object))
        names.push_back(child.own                      ? brimsel::test::nameOf(*child.own.Get())
                            : child.id != CHILDID_SELF ? brimsel::test::nameOf(object, child.id)
                                                       : L"(none)");
    return names;
}

// Reads `box` from this process as a screen reader does: an alert whose description is all the
// box says, and a text object whose name is too.
void checkReadWhole(Report& report, HWND box, const std::string& text)
{
    const Microsoft::WRL::ComPtr<IAccessible> alert = objectOf(box);
    if (!report.check(alert != nullptr, "another process gets the box's object"))
        return;
    const std::wstring wide = wideName(text);
    report.check(brimsel::test::roleOf(*alert.Get()) == ROLE_SYSTEM_ALERT
                     && brimsel::test::descriptionOf(*alert.Get()) == wide,
                 "it reads as an alert that tells \"" + narrowName(brimsel::test::descriptionOf(*alert.Get())) + "\"");
    const Microsoft::WRL::ComPtr<IAccessible> shown = objectOf(GetDlgItem(box, 0xFFFF));
    report.check(shown && brimsel::test::nameOf(*shown.Get()) == wide,
                 "its text reads whole (\"" + (shown ? narrowName(brimsel::test::nameOf(*shown.Get())) : "") + "\")");
    // Its children, as a tool lists them: the text, then each button, by name.
    std::vector<std::wstring> expected{wide};
    for (const int id : {IDOK, IDYES, IDNO})
        if (const HWND button = GetDlgItem(box, id)) {
            std::wstring name = windowText(button);
            name.erase(std::remove(name.begin(), name.end(), L'&'), name.end());
            expected.push_back(name);
        }
    const std::vector<std::wstring> listed = listedNames(*alert.Get());
    std::string said;
    for (const std::wstring& name : listed)
        said += (said.empty() ? "\"" : " | \"") + narrowName(name).substr(0, 40) + "\"";
    report.check(listed == expected, "a tool lists its text and its buttons by name: " + said);
}

// Waits for the box `caption`, checks that it says `text`, laid out by the shared layout with its
// text whole on the screen and read whole from outside, and answers it with `button`.
void expectBox(Report& report, const Program& program, const wchar_t* caption, const std::string& text, int button)
{
    const HWND box = findMessageBox(program, caption);
    if (!report.check(box != nullptr, "a box captioned \"" + narrowName(caption) + "\" comes"))
        return;
    report.check(messageText(box) == text, "it says \"" + messageText(box) + "\"");
    // Laid out at the prefix's usual dpi.
    checkBoxLayout(report, box, 96);
    checkShownWhole(report, box, 96);
    checkReadWhole(report, box, text);
    report.check(answer(box, button), "it closes");
}

// A collection with nothing to tell: the success message and the question as described, with
// only the change line below the question.
void checkNothingToReport(Report& report, const Program& program, HWND main, const Setup& setup)
{
    const std::wstring plain = besideSample(setup, L"Semplice");
    for (const wchar_t* disc : {L"\\Aida\\CD1", L"\\Aida\\CD2", L"\\Nabucco\\CD1"})
        makeFolders(plain + disc);
    buildIn(main, plain);
    expectBox(report, program, L"Information", Created, IDOK);
    buildIn(main, plain);
    expectBox(report, program, L"Warning", questionTelling(NoDifference), IDNO);
}

// The question tells a title that replacing would take away, as the player would have shown it.
void checkTitleChange(Report& report, const Program& program, HWND main, const Setup& setup)
{
    const std::wstring plain = besideSample(setup, L"Semplice");
    const HWND check = mainControl(main, "TitleCheckBox");
    SendMessageW(check, BM_CLICK, 0, 0);
    SetWindowTextW(mainControl(main, "TitleEdit"), L"Classici italiani");
    buildIn(main, plain);
    expectBox(report, program, L"Warning",
              questionTelling("0 album nuovi, 0 rimossi, 0 con un numero di CD diverso; il titolo \xC2\xAB"
                              "Classici italiani\xC2\xBB verrebbe aggiunto."),
              IDYES);
    expectBox(report, program, L"Information", Created, IDOK);
    SendMessageW(check, BM_CLICK, 0, 0);
    buildIn(main, plain);
    expectBox(report, program, L"Warning",
              questionTelling("0 album nuovi, 0 rimossi, 0 con un numero di CD diverso; il titolo \xC2\xAB"
                              "Classici italiani\xC2\xBB verrebbe tolto."),
              IDNO);
}

// A folder left out, two names the player shows otherwise and a folder nearly counted as a disc,
// told below the success message in the order of their kinds.
void checkReport(Report& report, const Program& program, HWND main, const Setup& setup)
{
    const std::wstring told = besideSample(setup, L"Resoconto");
    for (const char* album : {"Dvo\xC5\x99\xC3\xA1k - Symfonie\\CD1", "\xE6\x9D\xB1\xE4\xBA\xAC\\CD1", ".nascosta\\CD1",
                              "Zed\\CD1", "Alfa\\CD 1"})
        makeFolders(told + L"\\" + wideName(album));
    SetFileAttributesW((told + L"\\.nascosta").c_str(), FILE_ATTRIBUTE_HIDDEN);
    buildIn(main, told);
    expectBox(report, program, L"Information",
              std::string(Created)
                  + "\n\n4 album scritti in ALBUMS.INF.\n"
                    "Cartella esclusa: \".nascosta\" (nascosta)\n"
                    "\"Dvo\xC5\x99\xC3\xA1k - Symfonie\" sul lettore: \"Dvo?\xC3\xA1k - Symfonie\" (caratteri "
                    "sostituiti da \"?\")\n"
                    "\"\xE6\x9D\xB1\xE4\xBA\xAC\" sul lettore: \"??\" (caratteri sostituiti da \"?\")\n"
                    "In \"Alfa\": \"CD 1\" non contata: numero diverso da CD1-CD4",
              IDOK);
}

// Sixty albums whose names the player shows otherwise, each told on a line of its own: the box
// tells fourteen and how many more. `word` is what each name repeats after its first letter: a
// name without a space loses its middle, one with spaces breaks into lines.
void checkLongReport(Report& report, const Program& program, HWND main, const std::wstring& folder,
                     const std::wstring& word, int repeats, unsigned dpi)
{
    for (int album = 0; album < 60; ++album) {
        std::wstring name = L"\x6771";
        for (int i = 0; i < repeats; ++i)
            name += word;
        makeFolders(folder + L"\\" + name + std::to_wstring(album));
    }
    DeleteFileW((folder + L"\\ALBUMS.INF").c_str());
    buildIn(main, folder);
    const HWND box = findMessageBox(program, L"Information");
    if (!report.check(box != nullptr, "a box captioned \"Information\" comes"))
        return;
    const std::string text = messageText(box);
    const std::string more = "\xE2\x80\xA6 e altri 47";
    report.check(text.rfind(std::string(Created) + "\n\n60 album scritti in ALBUMS.INF.\n", 0) == 0
                     && text.size() > more.size() && text.compare(text.size() - more.size(), more.size(), more) == 0,
                 "it tells the count, then the first names, and ends \"" + more + "\" (" + text.substr(0, 120)
                     + "...)");
    checkBoxLayout(report, box, dpi);
    checkShownWhole(report, box, dpi);
    checkReadWhole(report, box, text);
    report.check(answer(box, IDOK), "it closes");
}

// The boxes are laid out at `dpi`, the prefix's.
void checkLongReports(Report& report, const Program& program, HWND main, const Setup& setup, unsigned dpi)
{
    checkLongReport(report, program, main, besideSample(setup, L"Lunga"), L"x", 200, dpi);
    checkLongReport(report, program, main, besideSample(setup, L"Lunga a parole"), L" parola", 28, dpi);
}

void endProgram(Report& report, const Program& program, HWND main)
{
    clickSpeedButton(main, "SpeedButtonEsci");
    report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
}

} // namespace

void checkReports(Report& report, const Setup& setup)
{
    const Apartment apartment;
    {
        Program program;
        const HWND main = startMainWindow(report, program, setup);
        if (!main)
            return;
        checkNothingToReport(report, program, main, setup);
        checkTitleChange(report, program, main, setup);
        checkReport(report, program, main, setup);
        checkLongReports(report, program, main, setup, 96);
        endProgram(report, program, main);
    }
    withPrefixDpi(report, 144, [&] {
        Program program;
        const HWND main = startMainWindow(report, program, setup);
        if (!main)
            return;
        checkLongReports(report, program, main, setup, 144);
        endProgram(report, program, main);
    });
}

} // namespace driver
