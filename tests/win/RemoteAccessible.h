#pragma once

// The accessible objects of brimsel.exe's windows as another process gets them, through the
// system (AccessibleObjectFromWindow), which marshals each call into the program.
#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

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

} // namespace driver
