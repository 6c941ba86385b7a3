#pragma once

// The calls into the system's accessibility and COM libraries (oleacc, ole32, oleaut32), found
// the first time an assistive tool asks a window for its object. Until then none of them is
// loaded: under Wine, loading COM with the program is a noticeable part of the start-up, and a
// user without a screen reader never needs it.
#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <string_view>

namespace brimsel::win {

template <typename Interface>
using ComPtr = Microsoft::WRL::ComPtr<Interface>;

/// The system's own object for `window` (OBJID_CLIENT, OBJID_WINDOW...): what a window answers
/// when it has nothing to add. Null when the library cannot be loaded or refuses.
ComPtr<IAccessible> standardAccessible(HWND window, LONG objectId);

/// The object `window` hands out for `objectId` (AccessibleObjectFromWindow): the program's own
/// where it answers WM_GETOBJECT, else the system's. Null when the library cannot be loaded or
/// refuses.
ComPtr<IAccessible> windowAccessible(HWND window, LONG objectId);

/// What WM_GETOBJECT returns to hand `object` to the tool that asked with `wParam`. Joins this
/// thread to a single-threaded apartment first, which handing an object out needs; the thread
/// stays in it to the end, as a client may hold the object as long as the window lives.
LRESULT handOut(IAccessible* object, WPARAM wParam);

/// A string the caller of an accessibility method takes over; null when `text` is empty or the
/// library cannot be loaded.
BSTR allocateString(std::wstring_view text);

} // namespace brimsel::win
