// Times window programs' start-up side by side, in turns: from the start of the process to its
// window shown, then to the window gone and the process's end after Alt+E. Prints each round,
// the medians, and the ratios of the first program's medians to each of the others'.
//
//   StartupTimer <rounds> <name> <program> <caption> [<name> <program> <caption>]...
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr DWORD LimitMs = 20000;

struct Timing {
    double shownMs = 0;  ///< to the window shown
    double closedMs = 0; ///< to the window gone after Alt+E
    double totalMs = 0;  ///< to the end of the process
};

class Clock {
public:
    Clock() { QueryPerformanceFrequency(&frequency_); }
    double nowMs() const
    {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency_.QuadPart);
    }

private:
    LARGE_INTEGER frequency_{};
};

struct Search {
    DWORD processId;
    const wchar_t* caption;
    HWND found;
};

BOOL CALLBACK matchWindow(HWND window, LPARAM parameter)
{
    auto& search = *reinterpret_cast<Search*>(parameter);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    if (owner == search.processId && IsWindowVisible(window) && std::wcscmp(text, search.caption) == 0) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// Alt+E as the window's message loop receives it once the keys are translated: as a posted
// message it reaches the window whether or not it is in front yet, which under Wine on a bare X
// server can take a second or two and would measure the X server rather than the program.
void pressAltE(HWND window)
{
    constexpr LPARAM AltDown = LPARAM{1} << 29;
    PostMessageW(window, WM_SYSCHAR, L'e', AltDown | 1);
}

// One round; false when the program did not show its window or did not end in time.
bool timeRound(const Clock& clock, const wchar_t* program, const wchar_t* caption, Timing& timing)
{
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    const double start = clock.nowMs();
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return false;
    Search search{info.dwProcessId, caption, nullptr};
    bool ended = false;
    for (const double deadline = start + LimitMs; !search.found && clock.nowMs() < deadline;) {
        EnumWindows(matchWindow, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(1);
    }
    if (search.found) {
        timing.shownMs = clock.nowMs() - start;
        pressAltE(search.found);
        for (const double deadline = clock.nowMs() + LimitMs; IsWindow(search.found) && clock.nowMs() < deadline;)
            Sleep(1);
        timing.closedMs = clock.nowMs() - start;
        ended = WaitForSingleObject(info.hProcess, LimitMs) == WAIT_OBJECT_0;
        timing.totalMs = clock.nowMs() - start;
    }
    if (!ended)
        TerminateProcess(info.hProcess, 1);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return ended;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

struct Timed {
    std::string name;
    const wchar_t* program;
    const wchar_t* caption;
    std::vector<double> shown, closed, total;
};

int wmain(int argc, wchar_t** argv)
{
    if (argc < 5 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr,
                     "usage: StartupTimer <rounds> <name> <program> <caption> [<name> <program> <caption>]...\n");
        return 2;
    }
    const int rounds = std::max(1, _wtoi(argv[1]));
    std::vector<Timed> programs;
    // The names are the caller's plain ASCII labels.
    for (int i = 2; i + 2 < argc; i += 3)
        programs.push_back(
            {std::string(argv[i], argv[i] + std::wcslen(argv[i])), argv[i + 1], argv[i + 2], {}, {}, {}});
    const Clock clock;
    for (int round = 0; round < rounds; ++round) {
        for (Timed& timed : programs) {
            Timing timing;
            if (!timeRound(clock, timed.program, timed.caption, timing)) {
                std::fprintf(stderr, "StartupTimer: %s did not show its window or did not end on Alt+E\n",
                             timed.name.c_str());
                return 1;
            }
            timed.shown.push_back(timing.shownMs);
            timed.closed.push_back(timing.closedMs);
            timed.total.push_back(timing.totalMs);
            std::printf("round %2d  %-12s shown %7.1f ms  closed %7.1f ms  ended %7.1f ms\n", round + 1,
                        timed.name.c_str(), timing.shownMs, timing.closedMs, timing.totalMs);
        }
    }
    for (const Timed& timed : programs)
        std::printf("median    %-12s shown %7.1f ms  closed %7.1f ms  ended %7.1f ms\n", timed.name.c_str(),
                    median(timed.shown), median(timed.closed), median(timed.total));
    const Timed& first = programs.front();
    for (std::size_t i = 1; i < programs.size(); ++i)
        std::printf("%s against %s, ratio of the medians: shown %.2f, ended %.2f\n", first.name.c_str(),
                    programs[i].name.c_str(), median(first.shown) / median(programs[i].shown),
                    median(first.total) / median(programs[i].total));
    return 0;
}
