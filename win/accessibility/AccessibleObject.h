#pragma once

// What every accessible object of the program shares: its reference count, the interfaces it
// answers for (IUnknown, IDispatch, IAccessible), and the IDispatch methods that no client of
// the program's objects uses (clients call IAccessible's own methods; scripting through
// IDispatch is left out), and the properties no control of the program has (help, and names and
// values set by a tool). Each kind of object answers the rest of IAccessible itself.
#include "AccessibilityCalls.h"

#include <string>
#include <utility>

namespace brimsel::win {

/// True when `child` names the object itself (CHILDID_SELF).
bool isSelf(const VARIANT& child);

/// The VARIANT that names child `id` (or the object itself, CHILDID_SELF).
VARIANT childVariant(LONG id);

/// Hands `text` to the caller of a method returning a string: S_FALSE with no string for none.
HRESULT answerText(const std::wstring& text, BSTR* out);

class AccessibleObject : public IAccessible {
public:
    AccessibleObject() = default;
    AccessibleObject(const AccessibleObject&) = delete;
    AccessibleObject& operator=(const AccessibleObject&) = delete;

    /// The window it speaks for is gone: from now on its methods fail.
    virtual void forget() {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    // What is not a property of a control's: help, selection and edits of its name and value.
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override;

protected:
    /// Made with one reference, which its maker's ComPtr takes over (ComPtr::Attach).
    virtual ~AccessibleObject() = default;

private:
    LONG references_ = 1;
};

/// A new object of type `Object`, held by the ComPtr returned.
template <typename Object, typename... Arguments>
ComPtr<Object> makeAccessible(Arguments&&... arguments)
{
    ComPtr<Object> held;
    held.Attach(new Object(std::forward<Arguments>(arguments)...));
    return held;
}

} // namespace brimsel::win
