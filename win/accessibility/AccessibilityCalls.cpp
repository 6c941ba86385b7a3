#include "AccessibilityCalls.h"

namespace brimsel::win {
namespace {

// `name` of the system library `library`, loaded the first time and kept to the end of the
// process, as a library the program were linked with would be: the objects it made may still be
// held by a client.
FARPROC systemFunction(const wchar_t* library, const char* name)
{
    HMODULE module = GetModuleHandleW(library);
    if (!module)
        module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return module ? GetProcAddress(module, name) : nullptr;
}

template <typename Function>
Function* as(FARPROC function)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(function));
}

bool joinApartment()
{
    static const bool joined = [] {
        const auto initialise = as<decltype(CoInitializeEx)>(systemFunction(L"ole32.dll", "CoInitializeEx"));
        // Already in an apartment of another kind (RPC_E_CHANGED_MODE) serves as well.
        return initialise && initialise(nullptr, COINIT_APARTMENTTHREADED) != E_OUTOFMEMORY;
    }();
    return joined;
}

} // namespace

ComPtr<IAccessible> standardAccessible(HWND window, LONG objectId)
{
    ComPtr<IAccessible> object;
    const auto create =
        as<decltype(CreateStdAccessibleObject)>(systemFunction(L"oleacc.dll", "CreateStdAccessibleObject"));
    // The interface's id from the header: mingw-w64's import library has IID_IAccessible as a
    // function of the DLL rather than its data, which no call accepts.
    if (create)
        create(window, objectId, __uuidof(IAccessible), reinterpret_cast<void**>(object.GetAddressOf()));
    return object;
}

ComPtr<IAccessible> windowAccessible(HWND window, LONG objectId)
{
    ComPtr<IAccessible> object;
    const auto fromWindow =
        as<decltype(AccessibleObjectFromWindow)>(systemFunction(L"oleacc.dll", "AccessibleObjectFromWindow"));
    if (fromWindow)
        fromWindow(window, static_cast<DWORD>(objectId), __uuidof(IAccessible),
                   reinterpret_cast<void**>(object.GetAddressOf()));
    return object;
}

LRESULT handOut(IAccessible* object, WPARAM wParam)
{
    const auto lresultFromObject = as<decltype(LresultFromObject)>(systemFunction(L"oleacc.dll", "LresultFromObject"));
    if (!object || !lresultFromObject || !joinApartment())
        return 0;
    const LRESULT result = lresultFromObject(__uuidof(IAccessible), wParam, object);
    // A failure is a negative HRESULT, which WM_GETOBJECT must not return.
    return result < 0 ? 0 : result;
}

BSTR allocateString(std::wstring_view text)
{
    const auto allocate = as<decltype(SysAllocStringLen)>(systemFunction(L"oleaut32.dll", "SysAllocStringLen"));
    if (text.empty() || !allocate)
        return nullptr;
    return allocate(text.data(), static_cast<UINT>(text.size()));
}

} // namespace brimsel::win
