/*
 * Drives the program from outside with activation and input, and reads the result back through
 * GetGUIThreadInfo. checkActivationPassedOn first takes the foreground with a window of the
 * driver's own, waits until the program's thread has no active window, then activates the main
 * window's owner and waits for the expected pair. The input functions queue events with SendInput,
 * which names no target window, so the caller must have the right one in front first.
 */
#include "ActivationChecks.h"

#include "platform/Win32Text.h"

#include <vector>

namespace driver {
namespace {

// The window its thread has active and the one with the keyboard focus, as the system tells
// another process.
GUITHREADINFO threadState(HWND window)
{
    GUITHREADINFO state{};
    // GetGUIThreadInfo fails unless the size is set beforehand.
    state.cbSize = sizeof state;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &state);
    return state;
}

std::string nameOf(HWND window)
{
    if (!window)
        return "none";
    // A window without text is told by its class, so that a failed check still says what was
    // found.
    const std::string text = windowTextUtf8(window);
    return text.empty() ? "a " + brimsel::platform::narrowName(className(window)) : "\"" + text + "\"";
}

// Runs the messages the system sends this thread's window while the program's activation moves.
void pumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

// A small window of the driver's own in front while it exists, as another program's would be,
// so that the program is seen inactive before it is activated.
class ForegroundElsewhere {
public:
    ForegroundElsewhere()
        : window_(CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"WindowDriver", WS_POPUP | WS_VISIBLE, 0, 0, 8, 8,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr))
    {
        // Only a request, which the system may refuse: the caller polls for its effect.
        SetForegroundWindow(window_);
    }
    ~ForegroundElsewhere()
    {
        DestroyWindow(window_);
        pumpMessages();
    }
    // A copy would destroy the same window a second time.
    ForegroundElsewhere(const ForegroundElsewhere&) = delete;
    ForegroundElsewhere& operator=(const ForegroundElsewhere&) = delete;

private:
    HWND window_;
};

} // namespace

void checkActivationPassedOn(Report& report, HWND main, HWND active, HWND focus, const std::string& what)
{
    const HWND application = GetWindow(main, GW_OWNER);
    if (!report.check(application != nullptr, "the main window has the application's window as its owner"))
        return;
    // Kept to the end of the function, since destroying it earlier would itself move the
    // activation being watched.
    const ForegroundElsewhere elsewhere;
    GUITHREADINFO state{};
    // Without this wait, a program that was still active could meet the second poll though nothing
    // had been passed on.
    const bool inactive = pollUntil(
        [&] {
            pumpMessages();
            state = threadState(main);
            return state.hwndActive == nullptr;
        },
        StepLimitMs);
    if (!report.check(inactive,
                      "the program is inactive while another window is in front (active: " + nameOf(state.hwndActive)
                          + ")"))
        return;
    SetForegroundWindow(application);
    const bool passed = pollUntil(
        [&] {
            pumpMessages();
            state = threadState(main);
            return state.hwndActive == active && state.hwndFocus == focus;
        },
        StepLimitMs);
    report.check(passed,
                 "activated from the taskbar, the program passes on to " + what
                     + " (active: " + nameOf(state.hwndActive) + ", focus: " + nameOf(state.hwndFocus) + ")");
}

HWND focusOf(HWND window)
{
    return threadState(window).hwndFocus;
}

void pressKeys(std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    // Steps back before reading, from the end to the start: Alt, Down gives Alt pressed, Down
    // pressed, Down released, Alt released.
    for (auto key = keys.end(); key != keys.begin();) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *--key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void typeText(const std::wstring& text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t character : text)
        for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE the scan code field carries the UTF-16 unit and the virtual
            // key stays 0.
            input.ki.wScan = character;
            input.ki.dwFlags = KEYEVENTF_UNICODE | up;
            inputs.push_back(input);
        }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void movePointer(int x, int y, DWORD buttons)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute positions run from 0 to 65535 over the primary screen, hence the last pixel as
    // divisor: at 1920 pixels wide, x 1919 gives 65535 and x 960 gives 32785.
    input.mi.dx = MulDiv(x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendInput(1, &input, sizeof input);
}

void typeKey(WORD key)
{
    INPUT inputs[2] = {};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = key;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

} // namespace driver
