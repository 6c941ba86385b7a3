/*
 * Asks an IAccessible for one property of the object or of a child and turns the answer into a
 * plain string, number or rectangle, so callers handle neither VARIANT nor BSTR. The string
 * readers share accessibleText and differ only in the getter they pass; the role and state readers
 * share number. A failed call becomes a marker value.
 */
#include "AccessibleText.h"

namespace brimsel::test {
namespace {

// A role may also come back as a string, so a successful answer of a type other than VT_I4 gives
// -1 too.
LONG number(HRESULT result, const VARIANT& answer)
{
    return SUCCEEDED(result) && answer.vt == VT_I4 ? answer.lVal : -1;
}

} // namespace

VARIANT childVariant(LONG id)
{
    VARIANT variant{};
    variant.vt = VT_I4;
    variant.lVal = id;
    return variant;
}

std::wstring accessibleText(IAccessible& object, HRESULT (STDMETHODCALLTYPE IAccessible::*method)(VARIANT, BSTR*),
                            LONG id)
{
    BSTR text = nullptr;
    const HRESULT result = (object.*method)(childVariant(id), &text);
    // A success with a null string reads as empty, which keeps it apart from a failure.
    std::wstring read = FAILED(result) ? L"(failed)" : text ? std::wstring(text, SysStringLen(text)) : L"";
    SysFreeString(text);
    return read;
}

std::wstring nameOf(IAccessible& object, LONG id)
{
    return accessibleText(object, &IAccessible::get_accName, id);
}

std::wstring shortcutOf(IAccessible& object, LONG id)
{
    return accessibleText(object, &IAccessible::get_accKeyboardShortcut, id);
}

std::wstring defaultActionOf(IAccessible& object, LONG id)
{
    return accessibleText(object, &IAccessible::get_accDefaultAction, id);
}

std::wstring descriptionOf(IAccessible& object, LONG id)
{
    return accessibleText(object, &IAccessible::get_accDescription, id);
}

LONG roleOf(IAccessible& object, LONG id)
{
    VARIANT answer{};
    const HRESULT result = object.get_accRole(childVariant(id), &answer);
    return number(result, answer);
}

LONG stateOf(IAccessible& object, LONG id)
{
    VARIANT answer{};
    const HRESULT result = object.get_accState(childVariant(id), &answer);
    return number(result, answer);
}

RECT locationOf(IAccessible& object, LONG id)
{
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    if (FAILED(object.accLocation(&left, &top, &width, &height, childVariant(id))))
        return RECT{};
    return RECT{left, top, left + width, top + height};
}

} // namespace brimsel::test
