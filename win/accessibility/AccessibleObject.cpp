#include "AccessibleObject.h"

namespace brimsel::win {

bool isSelf(const VARIANT& child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

VARIANT childVariant(LONG id)
{
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

HRESULT answerText(const std::wstring& text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    *out = allocateString(text);
    if (text.empty())
        return S_FALSE;
    return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleObject::QueryInterface(REFIID id, void** object)
{
    return behindBarrier([&] {
        if (!object)
            return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    });
}

ULONG AccessibleObject::AddRef() noexcept
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG AccessibleObject::Release() noexcept
{
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT AccessibleObject::GetTypeInfoCount(UINT* count)
{
    return behindBarrier([&] {
        if (!count)
            return E_POINTER;
        *count = 0;
        return S_OK;
    });
}

HRESULT AccessibleObject::GetTypeInfo(UINT, LCID, ITypeInfo**)
{
    return behindBarrier([] { return E_NOTIMPL; });
}

HRESULT AccessibleObject::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return behindBarrier([] { return E_NOTIMPL; });
}

HRESULT AccessibleObject::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return behindBarrier([] { return E_NOTIMPL; });
}

HRESULT AccessibleObject::get_accHelp(VARIANT, BSTR* help)
{
    return behindBarrier([&] { return answerText({}, help); });
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic)
{
    return behindBarrier([&] {
        if (file)
            *file = nullptr;
        if (topic)
            *topic = -1;
        return S_FALSE;
    });
}

HRESULT AccessibleObject::put_accName(VARIANT, BSTR)
{
    return behindBarrier([] { return E_NOTIMPL; });
}

HRESULT AccessibleObject::put_accValue(VARIANT, BSTR)
{
    return behindBarrier([] { return E_NOTIMPL; });
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent)
{
    return behindBarrier([&] { return answerParent(parent); });
}

HRESULT AccessibleObject::get_accChildCount(long* count)
{
    return behindBarrier([&] { return answerChildCount(count); });
}

HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch** object)
{
    return behindBarrier([&] { return answerChild(child, object); });
}

HRESULT AccessibleObject::get_accName(VARIANT child, BSTR* name)
{
    return behindBarrier([&] { return answerName(child, name); });
}

HRESULT AccessibleObject::get_accValue(VARIANT child, BSTR* value)
{
    return behindBarrier([&] { return answerValue(child, value); });
}

HRESULT AccessibleObject::get_accDescription(VARIANT child, BSTR* description)
{
    return behindBarrier([&] { return answerDescription(child, description); });
}

HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT* role)
{
    return behindBarrier([&] { return answerRole(child, role); });
}

HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT* state)
{
    return behindBarrier([&] { return answerState(child, state); });
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return behindBarrier([&] { return answerShortcut(child, shortcut); });
}

HRESULT AccessibleObject::get_accFocus(VARIANT* focus)
{
    return behindBarrier([&] { return answerFocus(focus); });
}

HRESULT AccessibleObject::get_accSelection(VARIANT* selection)
{
    return behindBarrier([&] { return answerSelection(selection); });
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return behindBarrier([&] { return answerDefaultAction(child, action); });
}

HRESULT AccessibleObject::accSelect(long flags, VARIANT child)
{
    return behindBarrier([&] { return select(flags, child); });
}

HRESULT AccessibleObject::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    return behindBarrier([&] { return locate(left, top, width, height, child); });
}

HRESULT AccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    return behindBarrier([&] { return navigate(direction, start, end); });
}

HRESULT AccessibleObject::accHitTest(long x, long y, VARIANT* child)
{
    return behindBarrier([&] { return hitTest(x, y, child); });
}

HRESULT AccessibleObject::accDoDefaultAction(VARIANT child)
{
    return behindBarrier([&] { return doDefaultAction(child); });
}

} // namespace brimsel::win
