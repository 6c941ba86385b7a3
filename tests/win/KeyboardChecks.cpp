// The whole road with the keyboard alone, as a person who uses no pointer goes it: the folder
// typed and built with Enter, the boxes answered by their keys, the title ticked and typed, the
// folder dialog opened with F4 and Alt+Down and worked with Tab, the arrows and Enter, and the
// About dialog's links reached by Tab and opened with Enter and Space.
#include "AboutParts.h"
#include "ActivationChecks.h"
#include "BoxTexts.h"
#include "Checks.h"
#include "MainWindowParts.h"
#include "ScreenPixels.h"

#include "forms/FormTables.h"
#include "platform/Win32Text.h"

#include <string>

namespace driver {
namespace {

using brimsel::forms::selectDirForm;

const wchar_t* const Title = L"Raccolta";
// Long enough for a window to have acted on a key it was sent, were it going to.
constexpr DWORD SettleMs = 500;

std::string nameOf(HWND window)
{
    return window ? brimsel::platform::narrowName(className(window)) + " \"" + windowTextUtf8(window) + "\"" : "none";
}

// Waits for the focus to come to `control`, in the program whose window `any` is.
bool focusComes(Report& report, HWND any, HWND control, const std::string& what)
{
    HWND focus = nullptr;
    const bool came = pollUntil([&] { return (focus = focusOf(any)) == control; }, StepLimitMs);
    return report.check(came, what + " (focus: " + nameOf(focus) + ")");
}

// A box comes with `text`, and `key` answers it.
bool answerByKey(Report& report, const Program& program, const wchar_t* caption, const std::string& text,
                 std::initializer_list<WORD> key, const std::string& keyName)
{
    const HWND box = findMessageBox(program, caption);
    if (!report.check(box != nullptr, "a box \"" + brimsel::platform::narrowName(caption) + "\" comes"))
        return false;
    report.check(messageText(box) == text, "it says \"" + messageText(box) + "\"");
    pressKeys(key);
    return report.check(pollUntil([&] { return !IsWindow(box); }, StepLimitMs), keyName + " answers it");
}

// Clicks the window's bare background, between "&Esegui" and "&About...", which activates it as
// a person's first click would: the keys sent afterwards reach it.
void activate(HWND main)
{
    const RECT execute = placeOnScreen(main, "SpeedButton2");
    const RECT about = placeOnScreen(main, "InfoSpeedButton");
    const int x = (execute.right + about.left) / 2;
    const int y = (execute.top + execute.bottom) / 2;
    movePointer(x, y);
    movePointer(x + 1, y);
    movePointer(x + 1, y, MOUSEEVENTF_LEFTDOWN);
    movePointer(x + 1, y, MOUSEEVENTF_LEFTUP);
}

std::string readIndex(const std::wstring& folder)
{
    bool exists = false;
    return readFile(folder + L"\\ALBUMS.INF", exists);
}

// Types the collection's folder and builds its index with Enter; declines to replace it with N.
bool checkBuildByKeys(Report& report, const Program& program, HWND main, const std::wstring& folder)
{
    const HWND field = mainControl(main, "DirEdit");
    typeText(folder);
    if (!report.check(pollUntil([&] { return fieldText(field) == folder; }, StepLimitMs),
                      "the folder is typed into DirEdit (\"" + fieldTextUtf8(field) + "\")"))
        return false;
    pressKeys({VK_RETURN});
    if (!answerByKey(report, program, L"Information", createdInSample(albumCount(folder)), {VK_RETURN}, "Enter"))
        return false;
    const std::string built = readIndex(folder);
    report.check(static_cast<long long>(built.size()) == RecordSize * (1 + albumCount(folder)),
                 "Enter in DirEdit builds ALBUMS.INF, " + std::to_string(built.size()) + " bytes");
    checkSameAsNative(report, built);
    if (!focusComes(report, main, field, "the focus is back in DirEdit"))
        return false;
    pressKeys({VK_RETURN});
    if (!answerByKey(report, program, L"Warning", questionTelling(NoDifference), {'N'}, "N"))
        return false;
    return report.check(readIndex(folder) == built, "ALBUMS.INF is left as it was");
}

// Tab to the check box, Space ticks it, Shift+Tab to the title field, a title typed, and Enter
// there builds with it, replaced with Y.
bool checkTitleByKeys(Report& report, const Program& program, HWND main, const std::wstring& folder)
{
    pressKeys({VK_TAB});
    if (!focusComes(report, main, mainControl(main, "TitleCheckBox"),
                    "Tab passes the disabled title field for the check box"))
        return false;
    pressKeys({VK_SPACE});
    const HWND titleField = mainControl(main, "TitleEdit");
    if (!report.check(pollUntil([&] { return IsWindowEnabled(titleField) != FALSE; }, StepLimitMs),
                      "Space ticks it, and the title field is enabled"))
        return false;
    pressKeys({VK_SHIFT, VK_TAB});
    if (!focusComes(report, main, titleField, "Shift+Tab goes back to the title field"))
        return false;
    typeText(Title);
    pollUntil([&] { return fieldText(titleField) == Title; }, StepLimitMs);
    pressKeys({VK_RETURN});
    const std::string titleAdded = "0 album nuovi, 0 rimossi, 0 con un numero di CD diverso; il titolo \xC2\xAB"
        + brimsel::platform::narrowName(Title) + "\xC2\xBB verrebbe aggiunto.";
    if (!answerByKey(report, program, L"Warning", questionTelling(titleAdded), {'Y'}, "Y")
        || !answerByKey(report, program, L"Information", createdInSample(albumCount(folder)), {VK_RETURN}, "Enter"))
        return false;
    const std::string built = readIndex(folder);
    return report.check(built.find("Raccolta") != std::string::npos, "Enter in the title field builds with the title");
}

HWND openFolderDialog(Report& report, const Program& program, std::initializer_list<WORD> keys,
                      const std::string& keyName)
{
    pressKeys(keys);
    const HWND dialog = findWindowOf(program, L"", L"TSelectDirForm");
    report.check(dialog != nullptr, keyName + " in DirEdit opens the folder dialog");
    return dialog;
}

std::wstring lineText(HWND list, int line)
{
    wchar_t text[MAX_PATH] = {};
    if (SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(line), 0) >= MAX_PATH)
        return {};
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text));
    return text;
}

// F4 opens the dialog; Tab goes "&OK", drive selector, folder list; Down and Enter open the
// folder below the one shown; Alt+O hands it back.
bool checkFolderDialogByKeys(Report& report, const Program& program, HWND main, const std::wstring& folder)
{
    const HWND mainField = mainControl(main, "DirEdit");
    pressKeys({VK_SHIFT, VK_TAB});
    if (!focusComes(report, main, mainField, "Shift+Tab goes back to DirEdit"))
        return false;
    const HWND dialog = openFolderDialog(report, program, {VK_F4}, "F4");
    if (!dialog)
        return false;
    const brimsel::forms::Form& form = selectDirForm();
    if (!focusComes(report, dialog, controlNamed(dialog, form, "SDButtonOK"), "\"&OK\" has the focus"))
        return false;
    pressKeys({VK_TAB});
    if (!focusComes(report, dialog, controlNamed(dialog, form, "DriveComboBox"), "Tab goes to the drive selector"))
        return false;
    const HWND list = controlNamed(dialog, form, "DirectoryListBox");
    pressKeys({VK_TAB});
    if (!focusComes(report, dialog, list, "Tab goes on to the folder list"))
        return false;
    const int shown = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    pressKeys({VK_DOWN});
    if (!report.check(pollUntil([&] { return SendMessageW(list, LB_GETCURSEL, 0, 0) == shown + 1; }, StepLimitMs),
                      "Down highlights the line below the folder shown"))
        return false;
    const std::wstring entered = folder + L"\\" + lineText(list, shown + 1);
    pressKeys({VK_RETURN});
    const HWND path = controlNamed(dialog, form, "DirEdit");
    report.check(pollUntil([&] { return fieldText(path) == entered; }, StepLimitMs),
                 "Enter opens it (\"" + fieldTextUtf8(path) + "\")");
    pressKeys({VK_MENU, 'O'});
    if (!report.check(pollUntil([&] { return !IsWindow(dialog); }, StepLimitMs), "Alt+O closes the dialog"))
        return false;
    report.check(pollUntil([&] { return fieldText(mainField) == entered; }, StepLimitMs),
                 "and hands the folder back into DirEdit (\"" + fieldTextUtf8(mainField) + "\")");
    return focusComes(report, main, mainField, "the focus is back in DirEdit");
}

// Alt+Down opens the dialog too; Esc leaves it open, and Enter on "&OK" closes it.
bool checkDropDownKey(Report& report, const Program& program, HWND main)
{
    const HWND mainField = mainControl(main, "DirEdit");
    const std::wstring before = fieldText(mainField);
    const HWND dialog = openFolderDialog(report, program, {VK_MENU, VK_DOWN}, "Alt+Down");
    if (!dialog
        || !focusComes(report, dialog, controlNamed(dialog, selectDirForm(), "SDButtonOK"), "\"&OK\" has the focus"))
        return false;
    pressKeys({VK_ESCAPE});
    Sleep(SettleMs);
    report.check(IsWindow(dialog) != FALSE, "Esc leaves it open");
    pressKeys({VK_RETURN});
    if (!report.check(pollUntil([&] { return !IsWindow(dialog); }, StepLimitMs), "Enter on \"&OK\" closes it"))
        return false;
    return report.check(fieldText(mainField) == before, "and hands back the folder it opened at");
}

// The file the run's browser and mailer write each link they are asked to open into
// (BRIMSEL_OPENED_LINKS), or empty when the run names none.
std::wstring openedLinksFile()
{
    wchar_t path[MAX_PATH] = {};
    return GetEnvironmentVariableW(L"BRIMSEL_OPENED_LINKS", path, MAX_PATH) ? path : L"";
}

std::string openedLinks()
{
    bool exists = false;
    return readFile(openedLinksFile(), exists);
}

// Wine's browser is handed the address as the shell made it whole ("http://www.example.org/").
bool linkOpened(const std::string& url)
{
    return openedLinks().find(url) != std::string::npos;
}

// What the screen shows of `window`.
MemoryPicture pictureOf(HWND window)
{
    RECT place{};
    GetWindowRect(window, &place);
    return screenPixels(place);
}

// What the screen shows of the link `link` once it is drawn at rest: its text in navy.
MemoryPicture restingPictureOf(HWND link)
{
    MemoryPicture picture = pictureOf(link);
    const std::uint32_t navy = pixelOf(RGB(0, 0, 128));
    const auto drawn = [&] {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.at(x, y) == navy)
                    return true;
        return false;
    };
    pollUntil(
        [&] {
            picture = pictureOf(link);
            return picture.valid() && drawn();
        },
        StepLimitMs);
    return picture;
}

void checkAboutByKeys(Report& report, const Program& program, HWND main)
{
    pressKeys({VK_MENU, 'A'});
    const HWND about = findAbout(program);
    if (!report.check(about != nullptr, "Alt+A opens the About dialog")
        || !focusComes(report, about, aboutControl(about, "ButtonOk"), "\"&Ok\" has the focus"))
        return;
    const HWND mail = aboutControl(about, "HyperLabel1");
    const HWND web = aboutControl(about, "HyperLabel2");
    const MemoryPicture resting = restingPictureOf(mail);
    pressKeys({VK_TAB});
    if (!focusComes(report, about, mail, "Tab goes to the mail link"))
        return;
    RECT client{};
    GetClientRect(mail, &client);
    int shown = 0;
    pollUntil([&] { return (shown = differingPixels(resting, pictureOf(mail), client)) > 0; }, StepLimitMs);
    report.check(shown > 0, "the link shows the focus (" + std::to_string(shown) + " pixels change)");
    pressKeys({VK_TAB});
    if (!focusComes(report, about, web, "Tab goes on to the web link"))
        return;
    pollUntil([&] { return (shown = differingPixels(resting, pictureOf(mail), client)) == 0; }, StepLimitMs);
    report.check(shown == 0, "the mail link no longer shows the focus (" + std::to_string(shown) + " pixels differ)");
    const bool recorded = !openedLinksFile().empty();
    pressKeys({VK_RETURN});
    if (recorded) {
        const bool opened = pollUntil([] { return linkOpened(brimsel::forms::AboutWebUrl); }, StepLimitMs);
        report.check(opened, "Enter opens the web link (opened: " + openedLinks() + ")");
    }
    Sleep(SettleMs);
    report.check(IsWindow(about) != FALSE, "and the dialog stays open");
    pressKeys({VK_SHIFT, VK_TAB});
    if (!focusComes(report, about, mail, "Shift+Tab goes back to the mail link"))
        return;
    pressKeys({VK_SPACE});
    if (recorded)
        report.check(pollUntil([] { return linkOpened(brimsel::forms::AboutMailUrl); }, StepLimitMs),
                     "Space opens the mail link");
    else
        std::printf("# no record of opened links named: the links' opening is not checked\n");
    pressKeys({VK_ESCAPE});
    report.check(pollUntil([&] { return !IsWindow(about) && IsWindowEnabled(main); }, StepLimitMs),
                 "Esc closes the About dialog");
}

} // namespace

void checkKeyboardAlone(Report& report, const Setup& setup)
{
    Program program;
    const HWND main = startMainWindow(report, program, setup);
    if (!main)
        return;
    activate(main);
    if (!focusComes(report, main, mainControl(main, "DirEdit"), "the window is active with the focus in DirEdit")
        || !checkBuildByKeys(report, program, main, setup.folder)
        || !checkTitleByKeys(report, program, main, setup.folder)
        || !checkFolderDialogByKeys(report, program, main, setup.folder) || !checkDropDownKey(report, program, main))
        return;
    checkAboutByKeys(report, program, main);
    pressKeys({VK_MENU, 'E'});
    report.check(program.hasEnded(StepLimitMs), "Alt+E ends the program");
}

} // namespace driver
