#pragma once

// Reading an accessible object's strings, for the checks that read the windows as a screen
// reader does, in the window's own process or from another.
#include <windows.h>

#include <oleacc.h>

#include <string>

namespace brimsel::test {

/// A VARIANT naming child `id` (CHILDID_SELF for the object itself).
inline VARIANT childVariant(LONG id)
{
    VARIANT variant{};
    variant.vt = VT_I4;
    variant.lVal = id;
    return variant;
}

/// The string `method` hands over for child `id`, freed once read; "(failed)" where it fails.
inline std::wstring accessibleText(IAccessible& object,
                                   HRESULT (STDMETHODCALLTYPE IAccessible::*method)(VARIANT, BSTR*), LONG id)
{
    BSTR text = nullptr;
    const HRESULT result = (object.*method)(childVariant(id), &text);
    std::wstring read = FAILED(result) ? L"(failed)" : text ? std::wstring(text, SysStringLen(text)) : L"";
    SysFreeString(text);
    return read;
}

} // namespace brimsel::test
