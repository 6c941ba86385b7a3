// brimsel.exe read from another process, as a screen reader reads it: the objects its windows
// hand out, reached through the system (AccessibleObjectFromWindow), which marshals each call
// into the program.
#include "AboutParts.h"
#include "AccessibleText.h"
#include "Checks.h"
#include "MainWindowParts.h"

#include "platform/Win32Text.h"

#include <oleacc.h>
#include <wrl/client.h>

#include <string>

namespace driver {
namespace {

using Microsoft::WRL::ComPtr;

// This thread in an apartment for as long as the checks hold objects.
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

VARIANT child(LONG id)
{
    return brimsel::test::childVariant(id);
}

std::string textOf(IAccessible& object, HRESULT (STDMETHODCALLTYPE IAccessible::*method)(VARIANT, BSTR*), LONG id)
{
    return brimsel::platform::narrowName(brimsel::test::accessibleText(object, method, id));
}

std::string nameOf(IAccessible& object, LONG id)
{
    return textOf(object, &IAccessible::get_accName, id);
}

std::string shortcutOf(IAccessible& object, LONG id)
{
    return textOf(object, &IAccessible::get_accKeyboardShortcut, id);
}

LONG roleOf(IAccessible& object, LONG id)
{
    VARIANT role{};
    return SUCCEEDED(object.get_accRole(child(id), &role)) && role.vt == VT_I4 ? role.lVal : -1;
}

// The object `window` hands out, through the system. (The interface's id comes from the header:
// mingw-w64's import library has IID_IAccessible as code, which every call refuses.)
ComPtr<IAccessible> objectOf(HWND window)
{
    ComPtr<IAccessible> object;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(object.GetAddressOf()));
    return object;
}

} // namespace

void checkScreenReader(Report& report, const Setup& setup)
{
    const Apartment apartment;
    Program program;
    const HWND main = startMainWindow(report, program, setup);
    if (!main)
        return;
    {
        const ComPtr<IAccessible> window = objectOf(main);
        if (!report.check(window != nullptr, "another process gets the main window's object"))
            return;
        long count = 0;
        window->get_accChildCount(&count);
        report.check(count == 8, "it has 8 children (" + std::to_string(count) + ")");
        report.check(nameOf(*window.Get(), 3) == "Directory di destinazione"
                         && roleOf(*window.Get(), 3) == ROLE_SYSTEM_STATICTEXT,
                     "the painted label reads \"" + nameOf(*window.Get(), 3) + "\", as text");
        report.check(nameOf(*window.Get(), 6) == "Esegui" && shortcutOf(*window.Get(), 6) == "Invio"
                         && roleOf(*window.Get(), 6) == ROLE_SYSTEM_PUSHBUTTON,
                     "the painted \"&Esegui\" reads \"" + nameOf(*window.Get(), 6) + "\", a button, key \""
                         + shortcutOf(*window.Get(), 6) + "\"");
        const ComPtr<IAccessible> field = objectOf(mainControl(main, "DirEdit"));
        report.check(field && nameOf(*field.Get(), CHILDID_SELF) == "Directory di destinazione"
                         && roleOf(*field.Get(), CHILDID_SELF) == ROLE_SYSTEM_TEXT,
                     "DirEdit reads \"" + (field ? nameOf(*field.Get(), CHILDID_SELF) : "") + "\", as a field");
        // "&About..."'s default action, asked from outside, opens the dialog.
        report.check(SUCCEEDED(window->accDoDefaultAction(child(7))), "\"&About...\" takes its default action");
    }
    const HWND about = findAbout(program);
    if (report.check(about != nullptr, "which opens the About dialog")) {
        const ComPtr<IAccessible> link = objectOf(aboutControl(about, "HyperLabel2"));
        report.check(link && roleOf(*link.Get(), CHILDID_SELF) == ROLE_SYSTEM_LINK
                         && nameOf(*link.Get(), CHILDID_SELF) == "www.example.org",
                     "its web link reads as a link \"" + (link ? nameOf(*link.Get(), CHILDID_SELF) : "") + "\"");
        PostMessageW(aboutControl(about, "ButtonOk"), BM_CLICK, 0, 0);
        report.check(pollUntil([&] { return !IsWindow(about) && IsWindowEnabled(main); }, StepLimitMs),
                     "\"&Ok\" closes it");
    }
    clickSpeedButton(main, "SpeedButtonEsci");
    report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
}

} // namespace driver
