// Times two window programs' start-up side by side, in turns: from the start of the process to
// its window shown, then to the window gone and the process's end after Alt+E. Prints each round and the medians, and the ratio of brimsel.exe's total
// to the bare window's.
//
//   StartupTimer <rounds> <program> <caption> <yardstick program> <caption>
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

int wmain(int argc, wchar_t** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: StartupTimer <rounds> <program> <caption> <yardstick program> <caption>\n");
        return 2;
    }
    const int rounds = std::max(1, _wtoi(argv[1]));
    const wchar_t* programs[2] = {argv[2], argv[4]};
    const wchar_t* captions[2] = {argv[3], argv[5]};
    const char* names[2] = {"brimsel.exe", "bare window"};
    std::vector<double> shown[2], closed[2], total[2];
    const Clock clock;
    for (int round = 0; round < rounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            Timing timing;
            if (!timeRound(clock, programs[which], captions[which], timing)) {
                std::fprintf(stderr, "StartupTimer: %s did not show its window or did not end on Alt+E\n",
                             names[which]);
                return 1;
            }
            shown[which].push_back(timing.shownMs);
            closed[which].push_back(timing.closedMs);
            total[which].push_back(timing.totalMs);
            std::printf("round %2d  %-12s shown %7.1f ms  closed %7.1f ms  ended %7.1f ms\n", round + 1, names[which],
                        timing.shownMs, timing.closedMs, timing.totalMs);
        }
    }
    for (int which = 0; which < 2; ++which)
        std::printf("median    %-12s shown %7.1f ms  closed %7.1f ms  ended %7.1f ms\n", names[which],
                    median(shown[which]), median(closed[which]), median(total[which]));
    std::printf("ratio of the medians: shown %.2f, ended %.2f\n", median(shown[0]) / median(shown[1]),
                median(total[0]) / median(total[1]));
    return 0;
}
