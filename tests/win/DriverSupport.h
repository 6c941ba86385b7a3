#pragma once

// What every check of WindowDriver shares: the report, waiting on another process's windows,
// starting and ending brimsel.exe, finding its windows and boxes, and reading files back.
#include "forms/FormControl.h"
#include "platform/Win32Handles.h"

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace driver {

// Must match the window's own base: a control's id is its row in the form plus this.
constexpr int FirstControlId = 100;
constexpr DWORD StartLimitMs = 10000;
constexpr DWORD StepLimitMs = 5000;
constexpr DWORD PollMs = 20;
// Each album, and the header before them, takes one record of this size.
constexpr long long RecordSize = 260;

/// One line per check, "ok ..." or "FAIL ...", on standard output.
class Report {
public:
    bool check(bool passed, const std::string& what);
    int failures() const { return failures_; }

private:
    int failures_ = 0;
};

/// Polls `condition` until it holds or `limitMs` has passed; true when it held. The window
/// lives in another process, so there is nothing to wait on but its state.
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

std::wstring windowText(HWND window);
std::string windowTextUtf8(HWND window);
/// The text a field holds. GetWindowText reads only the caption the system keeps for a window of
/// another process, which an edit control does not keep its text in: the field is asked itself.
std::wstring fieldText(HWND field);
std::string fieldTextUtf8(HWND field);
std::wstring className(HWND window);
/// The dpi the window is laid out for (96 where the system cannot tell).
unsigned dpiOf(HWND window);
int scaled(int pixels, unsigned dpi);
std::string describe(const RECT& rect);
/// The rectangle of `child` in the client coordinates of `parent`.
RECT placeIn(HWND parent, HWND child);

/// `arguments` as a command line's arguments, each quoted so that CommandLineToArgvW gives it
/// back as it is.
std::wstring commandLineOf(const std::vector<std::wstring>& arguments);

/// The program under test, terminated when the driver leaves before it has ended by itself.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    /// Starts `exe` with `folder` as its current directory and `arguments` after its quoted name
    /// on its command line, as they stand (commandLineOf quotes a list).
    bool start(const std::wstring& exe, const std::wstring& folder, const std::wstring& arguments = {});
    HANDLE process() const { return process_.get(); }
    DWORD id() const { return id_; }
    bool hasEnded(DWORD limitMs) const;

private:
    brimsel::platform::FileHandle process_;
    brimsel::platform::FileHandle thread_;
    DWORD id_ = 0;
};

/// A visible top-level window of `program` with this caption and, when given, this class;
/// waits up to `limitMs` for it. Null when none came.
HWND findWindowOf(const Program& program, const wchar_t* caption, const wchar_t* windowClass = nullptr,
                  DWORD limitMs = StepLimitMs);
/// A message box of the program: a visible top-level dialog with that caption in its process.
HWND findMessageBox(const Program& program, const wchar_t* caption);
/// The text a message box shows, however long.
std::string messageText(HWND box);
/// Answers a message box with `answer` and waits for it to go; true when it went.
bool answer(HWND box, int answer);

/// The text of line `line` of the list box `list`; empty for none.
std::wstring listLineText(HWND list, int line);

/// The control of `form` named `name` in `window`, by the id the window gives each row.
HWND controlNamed(HWND window, const brimsel::forms::Form& form, std::string_view name);
/// Checks that every control of `form` lies where the table puts it at `dpi` and carries its
/// caption; the rows `painted` holds true for are drawn on the window and left out.
void checkControls(Report& report, HWND window, const brimsel::forms::Form& form, unsigned dpi,
                   bool (*painted)(const brimsel::forms::Control&) = nullptr);

std::string readFile(const std::wstring& path, bool& exists);
/// Holds the index the window wrote against the one the native command line wrote for the same
/// collection, when the run names it (BRIMSEL_EXPECTED_INDEX).
void checkSameAsNative(Report& report, const std::string& built);
/// The album folders of `folder`, as the index counts them: every folder not hidden.
long long albumCount(const std::wstring& folder);

/// What every group of checks is given.
struct Setup {
    std::wstring exe;    ///< brimsel.exe
    std::wstring folder; ///< a sample collection the checks may build indexes in
};

/// The folder named `name` beside the sample collection, where a check makes a collection of its
/// own.
std::wstring besideSample(const Setup& setup, const std::wstring& name);
/// Makes the folder `path` and the folders above it.
void makeFolders(const std::wstring& path);
/// Makes an empty file at `path`.
void makeFile(const std::wstring& path);

/// Starts brimsel.exe in `setup.folder` and waits for its main window; null (and a failed
/// check) when it does not come. `arguments` follow its name on its command line as they stand.
HWND startMainWindow(Report& report, Program& program, const Setup& setup, const std::wstring& arguments = {});

/// Sets this prefix's dpi, which each program reads as it starts, for the programs `run` starts,
/// and the usual dpi again afterwards.
void withPrefixDpi(Report& report, DWORD dpi, const std::function<void()>& run);

} // namespace driver
