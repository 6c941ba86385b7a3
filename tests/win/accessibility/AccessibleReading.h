#pragma once

// Reads a window's accessible object as a screen reader does: asks the window with WM_GETOBJECT,
// takes the object the answer stands for (ObjectFromLresult), and calls its methods, here in the
// window's own process, on its thread. What the object says is read as the driver reads it from
// another process (AccessibleText.h).
#include "../AccessibleText.h"

#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <functional>
#include <string>

namespace brimsel::test {

using Microsoft::WRL::ComPtr;

/// The object `window` hands out for its client area; null when it hands out none.
ComPtr<IAccessible> objectOf(HWND window);

/// The object a VARIANT from a method names (a child's IDispatch); null for a number.
ComPtr<IAccessible> objectIn(const VARIANT& answer);

/// Asks `object` to do its child `id`'s default action (CHILDID_SELF for its own).
HRESULT doDefaultAction(IAccessible& object, LONG id = CHILDID_SELF);

/// Dispatches this thread's messages for `limitMs` or until `done` holds; true when it held.
bool pumpUntil(const std::function<bool()>& done, DWORD limitMs = 5000);

/// Runs `checks` from inside the modal loop that the call after it starts, once `find` finds the
/// modal window; `checks` ends the loop (closes the window) itself. When no window comes, the
/// check fails and the window active then is closed, so that the test does not hang.
void whileModal(std::function<HWND()> find, std::function<void(HWND)> checks);

/// The visible window of this thread with the caption `caption` and the class `className` (any
/// class when null); null for none.
HWND threadWindow(const wchar_t* caption, const wchar_t* className = nullptr);

/// Drops the quit message a closed main window leaves in this thread's queue; true when there
/// was one.
bool takeQuitMessage();

} // namespace brimsel::test
