/*
 * Drives a program in another process through its window handles and messages, and prints the
 * outcome of each check. A Program is started first, its windows are then found by process id,
 * caption and class, and their controls by the row they have in a form table. Whatever the other
 * process does in its own time is polled for up to a limit, so a step that never happens becomes a
 * failed check instead of a hang. The rest prepares folders and files, reads results back, and
 * sets the dpi for programs yet to start.
 */
#include "DriverSupport.h"

#include "platform/Win32Text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace driver {

using brimsel::platform::FileHandle;
using brimsel::platform::narrowName;

// Hands `passed` back so that a caller can stop when later steps depend on it. The flush keeps the
// lines printed so far even if the driver is killed.
bool Report::check(bool passed, const std::string& what)
{
    std::printf("%s %s\n", passed ? "ok" : "FAIL", what.c_str());
    std::fflush(stdout);
    if (!passed)
        ++failures_;
    return passed;
}

std::wstring windowText(HWND window)
{
    wchar_t buffer[512] = {};
    GetWindowTextW(window, buffer, static_cast<int>(std::size(buffer)));
    return buffer;
}

std::string windowTextUtf8(HWND window)
{
    return narrowName(windowText(window));
}

// Both messages carry a time limit, so a program that has stopped answering cannot hold up the
// driver. "<no answer>" then goes into the caller's comparison like any other text.
std::wstring fieldText(HWND field)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(field, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, StepLimitMs, &length))
        return L"<no answer>";
    // The extra character is for the terminator WM_GETTEXT writes. For "abc" the length is 3, the
    // buffer holds 4, and the 3 characters copied set the final size.
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(field, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()), SMTO_NORMAL,
                             StepLimitMs, &copied))
        return L"<no answer>";
    buffer.resize(std::min<std::size_t>(copied, buffer.size()));
    return buffer;
}

std::string fieldTextUtf8(HWND field)
{
    return narrowName(fieldText(field));
}

std::wstring className(HWND window)
{
    wchar_t buffer[64] = {};
    GetClassNameW(window, buffer, static_cast<int>(std::size(buffer)));
    return buffer;
}

// Looks the function up at run time, since a direct import would keep the driver from starting on
// a system whose user32 lacks it. An invalid window gives 0, which also falls back to 96.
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

// MulDiv rounds to the nearest pixel: 15 at 120 dpi is 18.75 and gives 19, where integer division
// would give 18.
int scaled(int pixels, unsigned dpi)
{
    return MulDiv(pixels, static_cast<int>(dpi), 96);
}

std::string describe(const RECT& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left)
        + "x" + std::to_string(rect.bottom - rect.top);
}

RECT placeIn(HWND parent, HWND child)
{
    RECT place{};
    GetWindowRect(child, &place);
    // The rectangle is passed as its two corner points, hence the count of 2, and is converted in
    // place from screen to client coordinates.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

namespace {

// `argument` between quotes as CommandLineToArgvW reads it back: the backslashes before a quote,
// and before the closing one, doubled, and each quote escaped.
std::wstring quoted(const std::wstring& argument)
{
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        // Backslashes are held back until the next character shows whether they need doubling. One
        // before a quote becomes three, one before a letter stays one.
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        result.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        result += c;
    }
    result.append(2 * backslashes, L'\\');
    return result + L"\"";
}

} // namespace

std::wstring commandLineOf(const std::vector<std::wstring>& arguments)
{
    std::wstring line;
    for (const std::wstring& argument : arguments)
        line += (line.empty() ? L"" : L" ") + quoted(argument);
    return line;
}

bool Program::start(const std::wstring& exe, const std::wstring& folder, const std::wstring& arguments)
{
    // The quotes keep a path with spaces together as the first argument. CreateProcessW may write
    // into the command line, so it gets the string's own buffer.
    std::wstring commandLine = L"\"" + exe + L"\"";
    if (!arguments.empty())
        commandLine += L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &info))
        return false;
    process_ = FileHandle(info.hProcess);
    thread_ = FileHandle(info.hThread);
    id_ = info.dwProcessId;
    return true;
}

Program::~Program()
{
    // A program that failed to start leaves `process_` empty, and one that ended by itself is left
    // alone. Checks that return early rely on this to end theirs.
    if (process_ && !hasEnded(0))
        TerminateProcess(process_.get(), 1);
}

bool Program::hasEnded(DWORD limitMs) const
{
    return WaitForSingleObject(process_.get(), limitMs) == WAIT_OBJECT_0;
}

namespace {

struct WindowSearch {
    DWORD processId;
    const wchar_t* caption;
    const wchar_t* windowClass;
    HWND found;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM parameter)
{
    auto& wanted = *reinterpret_cast<WindowSearch*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == wanted.processId && IsWindowVisible(window) && windowText(window) == wanted.caption
        && (!wanted.windowClass || className(window) == wanted.windowClass)) {
        // Returning FALSE stops the enumeration at the first match. Without a match `found` stays
        // null, and the next poll searches again.
        wanted.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

HWND findWindowOf(const Program& program, const wchar_t* caption, const wchar_t* windowClass, DWORD limitMs)
{
    WindowSearch search{program.id(), caption, windowClass, nullptr};
    pollUntil(
        [&] {
            EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        limitMs);
    return search.found;
}

HWND findMessageBox(const Program& program, const wchar_t* caption)
{
    return findWindowOf(program, caption, L"#32770");
}

std::string messageText(HWND box)
{
    // A text that scrolls is in an edit, whose lines end in "\r\n".
    std::string text;
    for (const char c : fieldTextUtf8(GetDlgItem(box, 0xFFFF)))
        if (c != '\r')
            text += c;
    return text;
}

bool answer(HWND box, int answer)
{
    // Posts what a click on the button with this id would send. Waiting until the box is destroyed
    // keeps the next step from finding it still open.
    PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(answer), 0);
    return pollUntil([&] { return !IsWindow(box); }, StepLimitMs);
}

HWND controlNamed(HWND window, const brimsel::forms::Form& form, std::string_view name)
{
    const auto& row = brimsel::forms::controlNamed(form, name);
    // The row's distance from the start of the table is its index, so the third row has index 2
    // and id 102. This needs the lookup to return a reference into `form.controls` itself.
    return GetDlgItem(window, FirstControlId + static_cast<int>(&row - form.controls.data()));
}

void checkControls(Report& report, HWND window, const brimsel::forms::Form& form, unsigned dpi,
                   bool (*painted)(const brimsel::forms::Control&))
{
    for (std::size_t index = 0; index < form.controls.size(); ++index) {
        const brimsel::forms::Control& row = form.controls[index];
        if (painted && painted(row))
            continue;
        const std::string name(row.name);
        const HWND control = GetDlgItem(window, FirstControlId + static_cast<int>(index));
        if (!report.check(control != nullptr, name + " is a child with id " + std::to_string(FirstControlId + index)))
            continue;
        const RECT place = placeIn(window, control);
        // Scales the edges, not the width. A control from 3 to 13 at 120 dpi runs from 4 to 16, 12
        // pixels wide, though a width of 10 scaled alone would give 13.
        const RECT expected{scaled(row.bounds.left, dpi), scaled(row.bounds.top, dpi), scaled(row.bounds.right(), dpi),
                            scaled(row.bounds.bottom(), dpi)};
        report.check(EqualRect(&place, &expected) != FALSE,
                     name + " lies at " + describe(place) + " (expected " + describe(expected) + ")");
        const std::string caption = windowTextUtf8(control);
        report.check(caption == row.caption,
                     name + " has the caption \"" + caption + "\" (expected \"" + std::string(row.caption) + "\")");
    }
}

std::string readFile(const std::wstring& path, bool& exists)
{
    const FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    // Tells an empty file from one that could not be opened, as both return an empty string. The
    // share mode also refuses a file that is still open for writing.
    exists = static_cast<bool>(file);
    std::string contents;
    char buffer[4096];
    DWORD read = 0;
    while (file && ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
        contents.append(buffer, read);
    return contents;
}

void checkSameAsNative(Report& report, const std::string& built)
{
    wchar_t path[MAX_PATH] = {};
    // An unset variable gives a note that counts neither as passed nor as failed.
    if (GetEnvironmentVariableW(L"BRIMSEL_EXPECTED_INDEX", path, MAX_PATH) == 0) {
        std::printf("# no native index named: the window's index is not compared byte for byte\n");
        return;
    }
    bool exists = false;
    const std::string expected = readFile(path, exists);
    report.check(exists && built == expected, "ALBUMS.INF is byte for byte the native brimsel-index's");
}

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

std::wstring besideSample(const Setup& setup, const std::wstring& name)
{
    // "C:\t\Musica" and "Altra" give "C:\t\Altra". Without a backslash, npos + 1 wraps to 0 and
    // the name stands alone.
    return setup.folder.substr(0, setup.folder.rfind(L'\\') + 1) + name;
}

void makeFolders(const std::wstring& path)
{
    // The search starts behind "C:\", so "C:\a\b" makes "C:\a" and then the whole path. Results
    // are ignored because a folder that already exists makes the call fail.
    for (std::size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
        CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
    CreateDirectoryW(path.c_str(), nullptr);
}

void makeFile(const std::wstring& path)
{
    const FileHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
}

HWND startMainWindow(Report& report, Program& program, const Setup& setup, const std::wstring& arguments)
{
    if (!report.check(program.start(setup.exe, setup.folder, arguments), "brimsel.exe starts"))
        return nullptr;
    WaitForInputIdle(program.process(), StartLimitMs);
    const HWND main = findWindowOf(program, L"Brimsel v1.1", nullptr, StartLimitMs);
    report.check(main != nullptr, "the window \"Brimsel v1.1\" appears");
    return main;
}

std::wstring listLineText(HWND list, int line)
{
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(line), 0);
    // A line the list does not have gives LB_ERR, which must not reach the size computed below.
    if (length == LB_ERR)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
    return text;
}

void withPrefixDpi(Report& report, DWORD dpi, const std::function<void()>& run)
{
    HKEY desktop = nullptr;
    const bool set = RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_SET_VALUE,
                                     nullptr, &desktop, nullptr)
            == ERROR_SUCCESS
        && RegSetValueExW(desktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi)
            == ERROR_SUCCESS;
    if (desktop)
        RegCloseKey(desktop);
    // `run` is skipped when the value could not be written, but the removal below is tried either
    // way, so that later programs do not start with this dpi.
    if (report.check(set, "the prefix is set to " + std::to_string(dpi) + " dpi"))
        run();
    HKEY reset = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, KEY_SET_VALUE, &reset) == ERROR_SUCCESS) {
        RegDeleteValueW(reset, L"LogPixels");
        RegCloseKey(reset);
    }
}

} // namespace driver
