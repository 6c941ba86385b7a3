#pragma once

// What every accessible object of the program shares: its reference count, the interfaces it
// answers for (IUnknown, IDispatch, IAccessible), and the IDispatch methods that no client of
// the program's objects uses (clients call IAccessible's own methods; scripting through
// IDispatch is left out), and the properties no control of the program has (help, and names and
// values set by a tool). Each kind of object answers the rest of IAccessible itself.
//
// A tool's call comes in through the system's frames (COM, or the tool's own process), which no
// exception may cross: every method here runs what the object answers behind one barrier, which
// hands what it throws to the installed error reporter and tells the tool E_FAIL. The methods
// are final, so that a kind of object gives only its answers, and cannot leave the barrier out.
#include "AccessibilityCalls.h"
#include "win/core/ErrorReporter.h"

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
    /// The window it speaks for, which owns the report of an error; null once it is gone.
    virtual HWND window() const = 0;

    // IUnknown. AddRef and Release only count, and the destructor Release may run cannot throw:
    // they alone run without the barrier.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) final;
    ULONG STDMETHODCALLTYPE AddRef() noexcept final;
    ULONG STDMETHODCALLTYPE Release() noexcept final;

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) final;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) final;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) final;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) final;

    // What is not a property of a control's: help, selection and edits of its name and value.
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) final;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) final;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) final;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) final;

    // The rest of IAccessible: each kind's answer below, behind the barrier.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) final;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) final;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) final;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) final;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) final;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) final;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) final;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) final;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) final;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) final;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) final;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) final;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) final;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) final;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) final;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) final;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) final;

protected:
    /// Made with one reference, which its maker's ComPtr takes over (ComPtr::Attach).
    virtual ~AccessibleObject() = default;

private:
    // What a kind of object answers for the IAccessible method of the same meaning.
    virtual HRESULT answerParent(IDispatch** parent) = 0;
    virtual HRESULT answerChildCount(long* count) = 0;
    virtual HRESULT answerChild(VARIANT child, IDispatch** object) = 0;
    virtual HRESULT answerName(VARIANT child, BSTR* name) = 0;
    virtual HRESULT answerValue(VARIANT child, BSTR* value) = 0;
    virtual HRESULT answerDescription(VARIANT child, BSTR* description) = 0;
    virtual HRESULT answerRole(VARIANT child, VARIANT* role) = 0;
    virtual HRESULT answerState(VARIANT child, VARIANT* state) = 0;
    virtual HRESULT answerShortcut(VARIANT child, BSTR* shortcut) = 0;
    virtual HRESULT answerFocus(VARIANT* focus) = 0;
    virtual HRESULT answerSelection(VARIANT* selection) = 0;
    virtual HRESULT answerDefaultAction(VARIANT child, BSTR* action) = 0;
    virtual HRESULT select(long flags, VARIANT child) = 0;
    virtual HRESULT locate(long* left, long* top, long* width, long* height, VARIANT child) = 0;
    virtual HRESULT navigate(long direction, VARIANT start, VARIANT* end) = 0;
    virtual HRESULT hitTest(long x, long y, VARIANT* child) = 0;
    virtual HRESULT doDefaultAction(VARIANT child) = 0;

    /// `call`'s answer; E_FAIL, once the error is reported, when it throws.
    template <typename Call>
    HRESULT behindBarrier(Call call)
    {
        return guarded(window(), call, [] { return E_FAIL; });
    }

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
