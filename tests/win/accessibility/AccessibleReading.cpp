/*
 * Lets a test read accessible objects on the window's own thread and work a dialog whose modal
 * loop has taken that thread over. `whileModal` stores a finder and the checks and sets a thread
 * timer; the loop started next dispatches its ticks, and the tick that finds the window runs the
 * checks inside the loop. That stored state is shared by the process, so one modal wait is set up
 * at a time. `pumpUntil` serves waits outside such a loop.
 */
#include "AccessibleReading.h"

#include <gtest/gtest.h>

#include <utility>

namespace brimsel::test {
namespace {

std::function<HWND()> modalFind;
std::function<void(HWND)> modalChecks;
int modalTries = 0;
// With a tick every 20 ms, the 250th try without a window gives up, after about 5 seconds.
constexpr int ModalTriesLimit = 250;

void CALLBACK modalTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    const HWND window = modalFind();
    if (!window && ++modalTries < ModalTriesLimit)
        return;
    // A timer without a window is known by its id alone, which the callback receives.
    KillTimer(nullptr, timer);
    if (!window) {
        ADD_FAILURE() << "no modal window came";
        PostMessageW(GetActiveWindow(), WM_CLOSE, 0, 0);
        return;
    }
    // The checks may run a modal loop of their own, in which this timer must not fire again.
    const std::function<void(HWND)> checks = std::exchange(modalChecks, nullptr);
    checks(window);
}

struct ThreadWindowSearch {
    const wchar_t* caption;
    const wchar_t* className;
    HWND found;
};

BOOL CALLBACK matchThreadWindow(HWND window, LPARAM parameter)
{
    auto& search = *reinterpret_cast<ThreadWindowSearch*>(parameter);
    wchar_t text[256] = {};
    wchar_t kind[64] = {};
    GetWindowTextW(window, text, 256);
    GetClassNameW(window, kind, 64);
    if (IsWindowVisible(window) && std::wstring(text) == search.caption
        && (!search.className || std::wstring(kind) == search.className)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

ComPtr<IAccessible> objectOf(HWND window)
{
    ComPtr<IAccessible> object;
    const LRESULT answer = SendMessageW(window, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    // Zero means no object and a negative answer an error. A positive one is good for a single
    // ObjectFromLresult, so each call asks the window anew.
    if (answer > 0)
        ObjectFromLresult(answer, __uuidof(IAccessible), 0, reinterpret_cast<void**>(object.GetAddressOf()));
    return object;
}

ComPtr<IAccessible> objectIn(const VARIANT& answer)
{
    ComPtr<IAccessible> object;
    if (answer.vt == VT_DISPATCH && answer.pdispVal)
        answer.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(object.GetAddressOf()));
    return object;
}

HRESULT doDefaultAction(IAccessible& object, LONG id)
{
    return object.accDoDefaultAction(childVariant(id));
}

bool pumpUntil(const std::function<bool()>& done, DWORD limitMs)
{
    const ULONGLONG deadline = GetTickCount64() + limitMs;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // Kept for whoever waits for it.
                PostQuitMessage(static_cast<int>(message.wParam));
                // Returns at once: the quit message just posted again would otherwise be taken out
                // again without end.
                return done();
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (done())
            return true;
        if (GetTickCount64() >= deadline)
            return false;
        // Wakes for a message or after 10 ms, so a condition that changes without a message is
        // noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void whileModal(std::function<HWND()> find, std::function<void(HWND)> checks)
{
    modalFind = std::move(find);
    modalChecks = std::move(checks);
    modalTries = 0;
    // Must be set before the modal call, which does not return until its window closes.
    SetTimer(nullptr, 0, 20, &modalTimer);
}

HWND threadWindow(const wchar_t* caption, const wchar_t* className)
{
    ThreadWindowSearch search{caption, className, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), &matchThreadWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool takeQuitMessage()
{
    MSG message;
    // The filter takes the quit message alone and leaves other messages queued.
    return PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
}

} // namespace brimsel::test
