#pragma once

// The accessible objects of brimsel.exe's windows as another process gets them, through the
// system (AccessibleObjectFromWindow), which marshals each call into the program.
#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include <algorithm>
#include <vector>

namespace driver {

/// This thread in an apartment for as long as the checks hold objects.
class Apartment {
public:
    Apartment() : joined_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~Apartment()
    {
        if (joined_)
            CoUninitialize();
    }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;

private:
    bool joined_;
};

/// The object of `window`'s client area, through the system; null where none comes. (The
/// interface's id comes from the header: mingw-w64's import library has IID_IAccessible as
/// code, which every call refuses.)
inline Microsoft::WRL::ComPtr<IAccessible> objectOf(HWND window)
{
    Microsoft::WRL::ComPtr<IAccessible> object;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(object.GetAddressOf()));
    return object;
}

/// A child a tool finds under an object: an object of its own, or a child id that object
/// answers for.
struct ListedChild {
    Microsoft::WRL::ComPtr<IAccessible> own;
    LONG id = CHILDID_SELF;
};

/// The children a tool finds under `object` (AccessibleChildren), in the order it lists them.
inline std::vector<ListedChild> listedChildren(IAccessible& object)
{
    long count = 0;
    object.get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(std::max(count, 0L)));
    long listed = 0;
    if (count <= 0 || FAILED(AccessibleChildren(&object, 0, count, children.data(), &listed)))
        return {};
    std::vector<ListedChild> found;
    for (long index = 0; index < listed; ++index) {
        VARIANT& child = children[static_cast<std::size_t>(index)];
        ListedChild entry;
        if (child.vt == VT_DISPATCH && child.pdispVal)
            child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(entry.own.GetAddressOf()));
        else if (child.vt == VT_I4)
            entry.id = child.lVal;
        found.push_back(std::move(entry));
        VariantClear(&child);
    }
    return found;
}

} // namespace driver
