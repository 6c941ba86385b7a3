#pragma once

// Reading what an accessible object says, for the checks that read the windows as a screen
// reader does, in the window's own process or from another: its name, key, default action,
// description, role, state and place, of the object itself or of one of its children.
#include <windows.h>

#include <oleacc.h>

#include <string>

namespace brimsel::test {

/// A VARIANT naming child `id` (CHILDID_SELF for the object itself).
VARIANT childVariant(LONG id);

/// The string `method` hands over for child `id`, freed once read; "(failed)" where it fails.
std::wstring accessibleText(IAccessible& object, HRESULT (STDMETHODCALLTYPE IAccessible::*method)(VARIANT, BSTR*),
                            LONG id);

/// What `object` says of its child `id` (CHILDID_SELF for itself); "(failed)" where it fails.
std::wstring nameOf(IAccessible& object, LONG id = CHILDID_SELF);
std::wstring shortcutOf(IAccessible& object, LONG id = CHILDID_SELF);
std::wstring defaultActionOf(IAccessible& object, LONG id = CHILDID_SELF);
std::wstring descriptionOf(IAccessible& object, LONG id = CHILDID_SELF);
/// The role or state; -1 where it fails.
LONG roleOf(IAccessible& object, LONG id = CHILDID_SELF);
LONG stateOf(IAccessible& object, LONG id = CHILDID_SELF);
/// Where it lies on the screen; an empty rectangle where it fails.
RECT locationOf(IAccessible& object, LONG id = CHILDID_SELF);

} // namespace brimsel::test
