// Uninstall.exe: what the installed-programs list, a user and a script start to uninstall
// Brimsel. It runs the uninstaller proper, Uninstall.dat beside it (the uninstaller NSIS makes),
// and returns only when that is done, with its exit code:
//   Uninstall.exe [/AllUsers|/CurrentUser] [/S]
//
// An NSIS uninstaller started as it is copies itself to the temporary folder, starts the copy
// and ends at once, so that the copy can delete its file: "Uninstall.exe /S" in a script would
// return while the uninstall had barely begun, and an installation started next would find the
// old one still there. This program does that copy itself: it starts the copy with NSIS's
// "_?=FOLDER" (the copy then works on FOLDER and does not copy itself again), waits for it and
// returns its exit code (0 done, 1 cancelled, 2 stopped, 6 done but the PATH not changed; see
// packaging/windows/NSIS.template.in), or 2 when it cannot start it.
//
// So that the folder can go while it waits, it first moves its own file out of the folder into
// that temporary folder (Windows lets a running program's file be renamed on its volume, though
// not deleted), and puts it back when the uninstall did not happen. Its file and the copy's
// folder are then left to Windows to delete at the next start, as NSIS leaves its own copy; where
// the temporary folder lies on another volume, its file stays in the installed folder, which
// both go at the next start.
#include <windows.h>

#include <string>

namespace {

constexpr DWORD exitNotStarted = 2;
constexpr const wchar_t* coreName = L"Uninstall.dat";

std::wstring modulePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return {};
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring folderOf(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

bool exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A new folder of its own in the temporary folder, or "" where none can be made.
std::wstring makeScratchFolder()
{
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH) {
        return {};
    }
    const std::wstring base =
        std::wstring(temp, length) + L"brimsel-uninstall-" + std::to_wstring(GetCurrentProcessId());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::wstring folder = base + L"-" + std::to_wstring(attempt);
        if (CreateDirectoryW(folder.c_str(), nullptr)) {
            return folder;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            return {};
        }
    }
    return {};
}

// What this program was given after its own name, as it was written.
std::wstring arguments()
{
    const wchar_t* line = GetCommandLineW();
    if (*line == L'"') {
        ++line;
        while (*line != L'\0' && *line != L'"') {
            ++line;
        }
        if (*line == L'"') {
            ++line;
        }
    } else {
        while (*line != L'\0' && *line != L' ' && *line != L'\t') {
            ++line;
        }
    }
    while (*line == L' ' || *line == L'\t') {
        ++line;
    }
    return line;
}

// Runs the program with its arguments and waits for it; its exit code, or exitNotStarted.
DWORD runAndWait(const std::wstring& program, const std::wstring& args)
{
    std::wstring commandLine = L"\"" + program + L"\" " + args;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        return exitNotStarted;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = exitNotStarted;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return code;
}

void deleteAtNextStart(const std::wstring& path)
{
    MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const std::wstring self = modulePath();
    const std::wstring folder = folderOf(self);
    const std::wstring core = folder + L"\\" + coreName;
    if (folder.empty() || !exists(core)) {
        return static_cast<int>(exitNotStarted);
    }
    const std::wstring scratch = makeScratchFolder();
    if (scratch.empty()) {
        return static_cast<int>(exitNotStarted);
    }
    const std::wstring copy = scratch + L"\\Uninstall.exe";
    if (!CopyFileW(core.c_str(), copy.c_str(), TRUE)) {
        RemoveDirectoryW(scratch.c_str());
        return static_cast<int>(exitNotStarted);
    }
    const std::wstring movedSelf = scratch + L"\\Uninstall-waiting.exe";
    const bool moved = MoveFileExW(self.c_str(), movedSelf.c_str(), 0) != 0;

    // NSIS reads the folder from the end of its command line: "_?=" comes last, unquoted.
    const DWORD code = runAndWait(copy, arguments() + L" _?=" + folder);
    DeleteFileW(copy.c_str());

    if (exists(core)) {
        // Not uninstalled (cancelled, refused, or never started): everything as it was.
        if (moved) {
            MoveFileExW(movedSelf.c_str(), self.c_str(), 0);
        }
        RemoveDirectoryW(scratch.c_str());
    } else if (moved) {
        deleteAtNextStart(movedSelf);
        deleteAtNextStart(scratch);
    } else {
        RemoveDirectoryW(scratch.c_str());
        deleteAtNextStart(self);
        deleteAtNextStart(folder);
    }
    return static_cast<int>(code);
}
