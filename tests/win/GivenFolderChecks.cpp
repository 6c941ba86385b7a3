// The folder brimsel.exe is given from outside, as a file manager gives it: on its command line,
// and dropped on its main window. Each case of the command line starts a brimsel.exe of its own;
// the drops arrive as WM_DROPFILES with a list of files the driver builds in the program's memory,
// as the system builds it in the process a drop is made on.
#include "Checks.h"
#include "MainWindowParts.h"
#include "RemoteMemory.h"

#include "platform/Win32Text.h"

#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

namespace driver {
namespace {

using brimsel::platform::narrowName;

// Long enough for the window to have acted on a message it was sent, were it going to.
constexpr DWORD SettleMs = 500;

// The folders and files the cases name, beside the sample collection.
struct Given {
    std::wstring folder;  ///< a collection with an album
    std::wstring album;   ///< its album
    std::wstring file;    ///< a file in the collection
    std::wstring other;   ///< another collection
    std::wstring unicode; ///< a folder whose name no code page holds

    explicit Given(const Setup& setup)
        : folder(besideSample(setup, L"Data")), album(folder + L"\\Album"), file(folder + L"\\copertina.jpg"),
          other(besideSample(setup, L"Altra")),
          unicode(besideSample(setup, L"Raccolta \x6771\x4EAC \x0159 \x2713 \xD83C\xDFB5"))
    {
        makeFolders(album + L"\\CD1");
        makeFile(file);
        makeFolders(other + L"\\Album\\CD1");
        makeFile(other + L"\\leggimi.txt");
        makeFolders(unicode + L"\\Album\\CD1");
    }
};

struct StartCase {
    const char* label;
    std::wstring arguments; ///< after the program's name, as they stand
    std::wstring expected;  ///< what DirEdit then holds
};

std::vector<StartCase> startCases(const Setup& setup, const Given& given)
{
    const wchar_t* drive = _wgetenv(L"BRIMSEL_TEST_DRIVE");
    const std::wstring root = std::wstring(drive && *drive ? drive : L"M:") + L"\\";
    return {
        {"no argument: the field as described, empty", L"", L""},
        {"a folder", commandLineOf({given.folder}), given.folder},
        {"a file gives its folder", commandLineOf({given.file}), given.folder},
        {"a bare file name gives the working folder", commandLineOf({L"copertina.jpg"}), setup.folder},
        {"a relative folder stands as typed", commandLineOf({L"Verdi - Aida"}), L"Verdi - Aida"},
        {"a path that names nothing stands as typed", commandLineOf({given.folder + L"\\Manca\\Niente"}),
         given.folder + L"\\Manca\\Niente"},
        {"several: the first, the rest ignored", commandLineOf({given.album, given.other, L"--titolo"}), given.album},
        {"a name outside every code page arrives intact", commandLineOf({given.unicode}), given.unicode},
        // A folder verb's "%1" or "%V" quotes a drive's root as "M:\", which reads back as M:".
        {"a drive's root quoted as a folder verb quotes it", L"\"" + root + L"\"", root},
    };
}

void endProgram(Report& report, const Program& program, HWND main, const std::string& label)
{
    clickSpeedButton(main, "SpeedButtonEsci");
    report.check(program.hasEnded(StepLimitMs), label + ": \"&Esci\" ends the program");
}

void checkStartCase(Report& report, const Setup& setup, const StartCase& row)
{
    Program program;
    const HWND main = startMainWindow(report, program, setup, row.arguments);
    if (!main)
        return;
    const HWND field = mainControl(main, "DirEdit");
    report.check(fieldText(field) == row.expected,
                 std::string(row.label) + ": DirEdit holds \"" + fieldTextUtf8(field) + "\" (expected \""
                     + narrowName(row.expected) + "\")");
    endProgram(report, program, main, row.label);
}

// The window started on a folder builds nothing until "&Esegui", and then builds there.
void checkBuildInGiven(Report& report, const Setup& setup, const Given& given)
{
    const std::wstring index = given.folder + L"\\ALBUMS.INF";
    DeleteFileW(index.c_str());
    Program program;
    const HWND main = startMainWindow(report, program, setup, commandLineOf({given.folder}));
    if (!main)
        return;
    Sleep(SettleMs);
    report.check(GetFileAttributesW(index.c_str()) == INVALID_FILE_ATTRIBUTES, "given a folder, nothing is built yet");
    clickSpeedButton(main, "SpeedButton2");
    const HWND box = findMessageBox(program, L"Information");
    report.check(box != nullptr && GetFileAttributesW(index.c_str()) != INVALID_FILE_ATTRIBUTES,
                 "\"&Esegui\" builds ALBUMS.INF in the folder given");
    if (box)
        answer(box, IDOK);
    endProgram(report, program, main, "the folder given built");
    DeleteFileW(index.c_str());
}

// Hands `paths` to the window as a drop at `point` of its client area, the list of files in the
// program's own memory, and waits until DirEdit holds `expected`, or a while when that is what it
// held already.
bool drop(const Program& program, HWND main, const std::vector<std::wstring>& paths, POINT point,
          const std::wstring& expected)
{
    std::wstring names;
    for (const std::wstring& path : paths)
        names += path + L'\0';
    names += L'\0';
    std::vector<char> block(sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
    DROPFILES header{};
    header.pFiles = sizeof(DROPFILES);
    header.pt = point;
    header.fNC = FALSE;
    header.fWide = TRUE;
    std::memcpy(block.data(), &header, sizeof header);
    std::memcpy(block.data() + sizeof header, names.data(), names.size() * sizeof(wchar_t));
    RemoteMemory list(program.process(), block.size());
    if (!list.write(block.data(), block.size()))
        return false;
    PostMessageW(main, WM_DROPFILES, static_cast<WPARAM>(list.address()), 0);
    const HWND field = mainControl(main, "DirEdit");
    const bool held = pollUntil([&] { return fieldText(field) == expected; }, StepLimitMs);
    // The window is done with the list once it answers again.
    Sleep(SettleMs);
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(main, WM_NULL, 0, 0, SMTO_NORMAL, StepLimitMs, &ignored);
    return held && fieldText(field) == expected;
}

// The middle of the main form's control `name`, in the main window's client coordinates; the
// window's bare background between "&Esegui" and "&About..." for none.
POINT pointOn(HWND main, const char* name)
{
    RECT place{};
    if (name) {
        place = placeOnScreen(main, name);
    } else {
        const RECT execute = placeOnScreen(main, "SpeedButton2");
        const RECT about = placeOnScreen(main, "InfoSpeedButton");
        place = RECT{execute.right, execute.top, about.left, execute.bottom};
    }
    POINT point{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    ScreenToClient(main, &point);
    return point;
}

struct DropCase {
    const char* label;
    std::vector<std::wstring> paths;
    const char* on;        ///< the control dropped on; none for the window's background
    std::wstring expected; ///< what DirEdit then holds; empty: the drop is refused
};

void checkDrops(Report& report, const Setup& setup, const Given& given)
{
    Program program;
    const HWND main = startMainWindow(report, program, setup);
    if (!main)
        return;
    report.check((GetWindowLongPtrW(main, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0,
                 "the main window takes dropped files");
    // The system hands a drop to the window under the pointer or the nearest one above it that
    // takes dropped files.
    for (const char* name : {"DirEdit", "TitleEdit", "TitleCheckBox", "SpeedButton2", "Label1"}) {
        POINT point = pointOn(main, name);
        ClientToScreen(main, &point);
        HWND target = WindowFromPoint(point);
        while (target && !(GetWindowLongPtrW(target, GWL_EXSTYLE) & WS_EX_ACCEPTFILES))
            target = GetAncestor(target, GA_PARENT);
        report.check(target == main, std::string("a drop on ") + name + " goes to the main window");
    }

    const std::wstring before = L"scritto prima";
    const std::vector<DropCase> cases = {
        {"a folder on the window", {given.folder}, nullptr, given.folder},
        {"a folder on the folder field", {given.other}, "DirEdit", given.other},
        {"a folder on the title field", {given.album}, "TitleEdit", given.album},
        {"a file gives its folder", {given.file}, "DirEdit", given.folder},
        {"several: the first folder", {given.file, given.album, given.other}, nullptr, given.album},
        {"only files: the first one's folder", {given.other + L"\\leggimi.txt", given.file}, nullptr, given.other},
        {"a name outside every code page", {given.unicode}, "DirEdit", given.unicode},
        {"an address that is not a local path is refused",
         {L"http://www.example.org/musica", L"\\\\server\\condivisa\\Album"},
         "DirEdit",
         L""},
        {"paths that name nothing are refused", {given.folder + L"\\Manca", L"Z:\\non\\esiste\\niente"}, nullptr, L""},
        {"an empty drop is refused", {}, nullptr, L""},
    };
    const HWND field = mainControl(main, "DirEdit");
    const HWND title = mainControl(main, "TitleEdit");
    for (const DropCase& row : cases) {
        SetWindowTextW(field, before.c_str());
        const std::wstring expected = row.expected.empty() ? before : row.expected;
        const bool held = drop(program, main, row.paths, pointOn(main, row.on), expected);
        report.check(held,
                     std::string("dropped, ") + row.label + ": DirEdit holds \"" + fieldTextUtf8(field)
                         + "\" (expected \"" + narrowName(expected) + "\")");
    }
    report.check(fieldText(title).empty(), "the title field takes nothing dropped (\"" + fieldTextUtf8(title) + "\")");
    report.check(IsWindow(main) && IsWindowEnabled(main), "the window carries on");
    endProgram(report, program, main, "after the drops");
}

} // namespace

void checkGivenFolder(Report& report, const Setup& setup)
{
    const Given given(setup);
    // A file of the collection the program starts in, for a bare file name; gone afterwards.
    const std::wstring bare = setup.folder + L"\\copertina.jpg";
    makeFile(bare);
    for (const StartCase& row : startCases(setup, given))
        checkStartCase(report, setup, row);
    DeleteFileW(bare.c_str());
    checkBuildInGiven(report, setup, given);
    checkDrops(report, setup, given);
}

} // namespace driver
