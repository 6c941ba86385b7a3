// Drives brimsel.exe from outside, through the calls a person's clicks or an accessibility tool
// would make: starts it, checks its window and controls against the main form's table, builds
// an index through the window, declines to replace it and ends the program with "&Esci".
//
//   WindowDriver <brimsel.exe> <destination folder>
//
// One line per check, "ok ..." or "FAIL ...", on standard output; exit status 1 when any
// failed. Every wait has a limit, and the program is terminated when one runs out, so that a
// window that stops answering never holds the run up.
#include "forms/FormControl.h"
#include "forms/FormTables.h"
#include "platform/Win32Handles.h"
#include "platform/Win32Text.h"

#include <windows.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <utility>

namespace {

using brimsel::platform::FileHandle;
using brimsel::platform::narrowName;
using brimsel::platform::wideName;

// Must match the window's own base: a control's id is its row in the form plus this.
constexpr int FirstControlId = 100;
constexpr DWORD StartLimitMs = 10000;
constexpr DWORD StepLimitMs = 5000;
constexpr DWORD PollMs = 20;
// Each album, and the header before them, takes one record of this size.
constexpr long long RecordSize = 260;

const wchar_t* const Caption = L"Brimsel v1.1";
const char* const Created = "Creazione del file ALBUMS.INF effettuata con successo.";
const char* const ReplaceQuestion = "File ALBUMS.INF esistente. Sostituirlo ?";

class Report {
public:
    bool check(bool passed, const std::string& what)
    {
        std::printf("%s %s\n", passed ? "ok" : "FAIL", what.c_str());
        std::fflush(stdout);
        if (!passed)
            ++failures_;
        return passed;
    }
    int failures() const { return failures_; }

private:
    int failures_ = 0;
};

// Polls `condition` until it holds or `limitMs` has passed; true when it held. The window
// lives in another process, so there is nothing to wait on but its state.
template <typename Condition>
bool pollUntil(Condition condition, DWORD limitMs)
{
    const ULONGLONG deadline = GetTickCount64() + limitMs;
    for (;;) {
        if (condition())
            return true;
        if (GetTickCount64() >= deadline)
            return false;
        Sleep(PollMs);
    }
}

std::wstring windowText(HWND window)
{
    wchar_t buffer[512] = {};
    GetWindowTextW(window, buffer, static_cast<int>(std::size(buffer)));
    return buffer;
}

std::wstring className(HWND window)
{
    wchar_t buffer[64] = {};
    GetClassNameW(window, buffer, static_cast<int>(std::size(buffer)));
    return buffer;
}

unsigned dpiOf(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const auto getDpiForWindow = user32
        ? reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")))
        : nullptr;
    const UINT dpi = getDpiForWindow ? getDpiForWindow(window) : 0;
    return dpi != 0 ? dpi : 96;
}

int scaled(int pixels, unsigned dpi)
{
    return MulDiv(pixels, static_cast<int>(dpi), 96);
}

std::string describe(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left)
        + "x" + std::to_string(rect.bottom - rect.top);
}

// The program under test, terminated when the driver leaves before it has ended by itself.
class Program {
public:
    bool start(const std::wstring& exe, const std::wstring& folder)
    {
        std::wstring commandLine = L"\"" + exe + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                            &startup, &info))
            return false;
        process_ = FileHandle(info.hProcess);
        thread_ = FileHandle(info.hThread);
        id_ = info.dwProcessId;
        return true;
    }
    ~Program()
    {
        if (process_ && !hasEnded(0))
            TerminateProcess(process_.get(), 1);
    }
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    HANDLE process() const { return process_.get(); }
    DWORD id() const { return id_; }
    bool hasEnded(DWORD limitMs) const { return WaitForSingleObject(process_.get(), limitMs) == WAIT_OBJECT_0; }

private:
    FileHandle process_;
    FileHandle thread_;
    DWORD id_ = 0;
};

HWND findMainWindow(const Program& program)
{
    HWND found = nullptr;
    pollUntil(
        [&] {
            found = FindWindowW(nullptr, Caption);
            DWORD owner = 0;
            if (found)
                GetWindowThreadProcessId(found, &owner);
            return found && owner == program.id() && IsWindowVisible(found);
        },
        StartLimitMs);
    return found;
}

struct BoxSearch {
    DWORD processId;
    const wchar_t* caption;
    HWND found;
};

// A message box of the program: a visible top-level dialog with that caption in its process.
HWND findMessageBox(const Program& program, const wchar_t* caption)
{
    BoxSearch search{program.id(), caption, nullptr};
    pollUntil(
        [&] {
            EnumWindows(
                [](HWND window, LPARAM parameter) -> BOOL {
                    auto& wanted = *reinterpret_cast<BoxSearch*>(parameter);
                    DWORD owner = 0;
                    GetWindowThreadProcessId(window, &owner);
                    if (owner == wanted.processId && IsWindowVisible(window) && className(window) == L"#32770"
                        && windowText(window) == wanted.caption) {
                        wanted.found = window;
                        return FALSE;
                    }
                    return TRUE;
                },
                reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        StepLimitMs);
    return search.found;
}

std::string messageText(HWND box)
{
    wchar_t buffer[512] = {};
    GetDlgItemTextW(box, 0xFFFF, buffer, static_cast<int>(std::size(buffer)));
    return narrowName(buffer);
}

// Answers a message box with `answer` and waits for it to go; true when it went.
bool answer(HWND box, int answer)
{
    PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(answer), 0);
    return pollUntil([&] { return !IsWindow(box); }, StepLimitMs);
}

std::string readFile(const std::wstring& path, bool& exists)
{
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    exists = static_cast<bool>(file);
    std::string contents;
    char buffer[4096];
    DWORD read = 0;
    while (file && ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
        contents.append(buffer, read);
    return contents;
}

// The album folders of `folder`, as the index counts them: every folder not hidden.
long long albumCount(const std::wstring& folder)
{
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    brimsel::platform::FindHandle owner(search);
    long long count = 0;
    do {
        const std::wstring name = entry.cFileName;
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && name != L"." && name != L".." && name[0] != L'.')
            ++count;
    } while (FindNextFileW(search, &entry));
    return count;
}

void checkControls(Report& report, HWND main, unsigned dpi)
{
    const brimsel::forms::Form& form = brimsel::forms::mainForm();
    for (std::size_t index = 0; index < form.controls.size(); ++index) {
        const brimsel::forms::Control& row = form.controls[index];
        const std::string name(row.name);
        const HWND control = GetDlgItem(main, FirstControlId + static_cast<int>(index));
        if (!report.check(control != nullptr, name + " is a child with id " + std::to_string(FirstControlId + index)))
            continue;
        RECT place{};
        GetWindowRect(control, &place);
        MapWindowPoints(HWND_DESKTOP, main, reinterpret_cast<POINT*>(&place), 2);
        const RECT expected{scaled(row.bounds.left, dpi), scaled(row.bounds.top, dpi), scaled(row.bounds.right(), dpi),
                            scaled(row.bounds.bottom(), dpi)};
        report.check(EqualRect(&place, &expected) != FALSE,
                     name + " lies at " + describe(place) + " (expected " + describe(expected) + ")");
        const std::string caption = narrowName(windowText(control));
        report.check(caption == row.caption,
                     name + " has the caption \"" + caption + "\" (expected \"" + std::string(row.caption) + "\")");
    }
}

HWND controlNamed(HWND main, std::string_view name)
{
    const brimsel::forms::Form& form = brimsel::forms::mainForm();
    const auto& row = brimsel::forms::controlNamed(form, name);
    return GetDlgItem(main, FirstControlId + static_cast<int>(&row - form.controls.data()));
}

// Clicks "&Esegui" the way a person does, without waiting for the click to finish: it runs
// until the message box it shows is answered.
void clickBuild(HWND main)
{
    PostMessageW(controlNamed(main, "SpeedButton2"), BM_CLICK, 0, 0);
}

int drive(const std::wstring& exe, const std::wstring& folder)
{
    Report report;
    Program program;
    if (!report.check(program.start(exe, folder), "brimsel.exe starts"))
        return 1;
    WaitForInputIdle(program.process(), StartLimitMs);
    const HWND main = findMainWindow(program);
    if (!report.check(main != nullptr, "the window \"Brimsel v1.1\" appears"))
        return 1;
    report.check(windowText(main) == Caption, "the caption is \"" + narrowName(windowText(main)) + "\"");

    const unsigned dpi = dpiOf(main);
    RECT client{};
    GetClientRect(main, &client);
    const RECT expectedClient{0, 0, scaled(332, dpi), scaled(118, dpi)};
    report.check(EqualRect(&client, &expectedClient) != FALSE,
                 "the client area is " + describe(client) + " at " + std::to_string(dpi) + " dpi (expected "
                     + describe(expectedClient) + ")");
    checkControls(report, main, dpi);

    const HWND titleBox = controlNamed(main, "TitleCheckBox");
    const HWND titleEdit = controlNamed(main, "TitleEdit");
    report.check(titleEdit && !IsWindowEnabled(titleEdit), "the title field starts disabled");
    SendMessageW(titleBox, BM_CLICK, 0, 0);
    report.check(titleEdit && IsWindowEnabled(titleEdit), "ticking the title check box enables the title field");
    // Untick it again, so the index below is built without a title.
    SendMessageW(titleBox, BM_CLICK, 0, 0);
    report.check(titleEdit && !IsWindowEnabled(titleEdit), "unticking it disables the title field again");

    const std::wstring index = folder + L"\\ALBUMS.INF";
    SetWindowTextW(controlNamed(main, "DirEdit"), folder.c_str());
    clickBuild(main);
    HWND box = findMessageBox(program, L"Information");
    if (!report.check(box != nullptr, "\"&Esegui\" shows a box captioned \"Information\""))
        return 1;
    report.check(messageText(box) == Created, "it says \"" + messageText(box) + "\"");
    if (!report.check(answer(box, IDOK), "OK closes it"))
        return 1;
    bool exists = false;
    const std::string built = readFile(index, exists);
    const long long expectedSize = RecordSize * (1 + albumCount(folder));
    report.check(exists && static_cast<long long>(built.size()) == expectedSize,
                 "ALBUMS.INF is written, " + std::to_string(built.size()) + " bytes (expected "
                     + std::to_string(expectedSize) + ")");

    clickBuild(main);
    box = findMessageBox(program, L"Warning");
    if (!report.check(box != nullptr, "\"&Esegui\" again asks in a box captioned \"Warning\""))
        return 1;
    report.check(messageText(box) == ReplaceQuestion, "it asks \"" + messageText(box) + "\"");
    if (!report.check(answer(box, IDNO), "No closes it"))
        return 1;
    // The command is over when the window takes input again.
    report.check(pollUntil([&] { return IsWindowEnabled(main) != FALSE; }, StepLimitMs),
                 "the window takes input again");
    const std::string after = readFile(index, exists);
    report.check(exists && after == built, "ALBUMS.INF is left as it was");

    SendMessageW(controlNamed(main, "SpeedButtonEsci"), BM_CLICK, 0, 0);
    report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
    return report.failures() == 0 ? 0 : 1;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: WindowDriver <brimsel.exe> <destination folder>\n");
        return 2;
    }
    return drive(argv[1], argv[2]);
}
