// The folder dialog when the folder it would open at has vanished under the program, removed by
// another program of the system: it opens at the nearest folder above that still exists, whether
// the program's working folder vanished before the dialog first opened or after a dialog showed
// it, and OK then "&Esegui" build there, never in a root the user did not come from.
#include "Checks.h"
#include "MainWindowParts.h"

#include "forms/FormTables.h"
#include "platform/Win32Text.h"

#include <cstdio>
#include <string>
#include <vector>

namespace driver {
namespace {

using brimsel::platform::narrowName;

bool exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The host's name for `path`, through Wine's own conversion; the path itself outside Wine.
std::wstring hostPath(const std::wstring& path)
{
    using Convert = char*(CDECL*)(const wchar_t*);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    const auto convert = kernel
        ? reinterpret_cast<Convert>(reinterpret_cast<void*>(GetProcAddress(kernel, "wine_get_unix_file_name")))
        : nullptr;
    char* unix = convert ? convert(path.c_str()) : nullptr;
    if (!unix)
        return path;
    std::wstring converted = brimsel::platform::wideName(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return converted;
}

// Removes the empty folders `paths`, deepest first, as another program of the system does: the
// host's rmdir (BRIMSEL_RMDIR), which no handle a Windows program holds on a folder stops. True
// once they are gone.
bool removeFromHost(const std::vector<std::wstring>& paths)
{
    wchar_t rmdir[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"BRIMSEL_RMDIR", rmdir, MAX_PATH) == 0)
        return false;
    std::wstring commandLine = L"\"" + std::wstring(rmdir) + L"\"";
    for (const std::wstring& path : paths)
        commandLine += L" \"" + hostPath(path) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    // Wine gives no handle that follows a host program: its work is waited for instead.
    if (info.hProcess)
        CloseHandle(info.hProcess);
    if (info.hThread)
        CloseHandle(info.hThread);
    return pollUntil(
        [&] {
            for (const std::wstring& path : paths)
                if (exists(path))
                    return false;
            return true;
        },
        StepLimitMs);
}

HWND dialogField(HWND dialog)
{
    return controlNamed(dialog, brimsel::forms::selectDirForm(), "DirEdit");
}

// Opens the folder dialog with the folder button; null (and a failed check) when it does not come.
HWND openDialog(Report& report, const Program& program, HWND main, const std::string& when)
{
    clickSpeedButton(main, "SpeedButton1");
    const HWND dialog = findWindowOf(program, L"", L"TSelectDirForm");
    report.check(dialog != nullptr, when + ", the folder button opens the folder dialog");
    return dialog;
}

// Closes the dialog with "&OK" and checks what it hands back into DirEdit.
void closeWithOk(Report& report, HWND main, HWND dialog, const std::wstring& expected)
{
    PostMessageW(controlNamed(dialog, brimsel::forms::selectDirForm(), "SDButtonOK"), BM_CLICK, 0, 0);
    const HWND field = mainControl(main, "DirEdit");
    const bool handedBack = pollUntil([&] { return !IsWindow(dialog) && fieldText(field) == expected; }, StepLimitMs);
    report.check(handedBack,
                 "\"&OK\" hands back \"" + fieldTextUtf8(field) + "\" (expected \"" + narrowName(expected) + "\")");
}

void endProgram(Report& report, const Program& program, HWND main)
{
    clickSpeedButton(main, "SpeedButtonEsci");
    report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
}

// What the system says of a working folder removed under a process: this one's own, tried here.
void tellStaleWorkingFolder(const Setup& setup)
{
    const std::wstring gone = besideSample(setup, L"Cartella tolta");
    makeFolders(gone);
    wchar_t before[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, before);
    if (!SetCurrentDirectoryW(gone.c_str()))
        return;
    const bool removed = removeFromHost({gone});
    wchar_t after[MAX_PATH] = {};
    const DWORD length = GetCurrentDirectoryW(MAX_PATH, after);
    std::printf("# a working folder removed by the host (%s): GetCurrentDirectory says \"%s\" (%lu)\n",
                removed ? "removed" : "not removed", narrowName(after).c_str(), static_cast<unsigned long>(length));
    SetCurrentDirectoryW(before);
}

// The program started in a folder that is removed before the dialog first opens.
void checkVanishedBeforeOpening(Report& report, const Setup& setup)
{
    const std::wstring above = besideSample(setup, L"Via");
    const std::wstring start = above + L"\\Sotto";
    makeFolders(start + L"\\Album\\CD1");
    makeFolders(above + L"\\Nel mezzo\\CD1");
    Program program;
    const HWND main = startMainWindow(report, program, Setup{setup.exe, start});
    if (!main)
        return;
    if (!report.check(removeFromHost({start + L"\\Album\\CD1", start + L"\\Album", start}),
                      "the working folder is removed under the program"))
        return;
    const HWND dialog = openDialog(report, program, main, "its working folder gone");
    if (!dialog)
        return;
    report.check(fieldText(dialogField(dialog)) == above,
                 "the dialog opens at the folder above it (\"" + fieldTextUtf8(dialogField(dialog)) + "\")");
    closeWithOk(report, main, dialog, above);
    clickSpeedButton(main, "SpeedButton2");
    const HWND box = findMessageBox(program, L"Information");
    report.check(box != nullptr && exists(above + L"\\ALBUMS.INF"),
                 "\"&Esegui\" then builds ALBUMS.INF in the folder above");
    if (box)
        answer(box, IDOK);
    endProgram(report, program, main);
}

// A dialog shows a folder, which is removed with the one above it before the next dialog opens.
void checkVanishedBetweenOpenings(Report& report, const Setup& setup)
{
    const std::wstring top = besideSample(setup, L"Tra");
    const std::wstring middle = top + L"\\Prima";
    const std::wstring shown = middle + L"\\Seconda";
    makeFolders(shown);
    Program program;
    const HWND main = startMainWindow(report, program, Setup{setup.exe, shown});
    if (!main)
        return;
    HWND dialog = openDialog(report, program, main, "first");
    if (!dialog)
        return;
    report.check(fieldText(dialogField(dialog)) == shown,
                 "it shows the working folder (\"" + fieldTextUtf8(dialogField(dialog)) + "\")");
    closeWithOk(report, main, dialog, shown);
    if (!report.check(removeFromHost({shown, middle}), "that folder and the one above it are removed"))
        return;
    dialog = openDialog(report, program, main, "then");
    if (!dialog)
        return;
    report.check(fieldText(dialogField(dialog)) == top,
                 "the dialog opens at the nearest folder left above (\"" + fieldTextUtf8(dialogField(dialog)) + "\")");
    closeWithOk(report, main, dialog, top);
    endProgram(report, program, main);
}

} // namespace

void checkVanishedFolder(Report& report, const Setup& setup)
{
    tellStaleWorkingFolder(setup);
    checkVanishedBeforeOpening(report, setup);
    checkVanishedBetweenOpenings(report, setup);
}

} // namespace driver
