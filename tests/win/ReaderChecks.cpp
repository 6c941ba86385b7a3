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

using brimsel::test::childVariant;
using brimsel::test::nameOf;
using brimsel::test::roleOf;
using brimsel::test::shortcutOf;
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

// What the object says, as the report prints it.
std::string said(const std::wstring& text)
{
    return brimsel::platform::narrowName(text);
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
        report.check(nameOf(*window.Get(), 3) == L"Directory di destinazione"
                         && roleOf(*window.Get(), 3) == ROLE_SYSTEM_STATICTEXT,
                     "the painted label reads \"" + said(nameOf(*window.Get(), 3)) + "\", as text");
        report.check(nameOf(*window.Get(), 6) == L"Esegui" && shortcutOf(*window.Get(), 6) == L"Invio"
                         && roleOf(*window.Get(), 6) == ROLE_SYSTEM_PUSHBUTTON,
                     "the painted \"&Esegui\" reads \"" + said(nameOf(*window.Get(), 6)) + "\", a button, key \""
                         + said(shortcutOf(*window.Get(), 6)) + "\"");
        const ComPtr<IAccessible> field = objectOf(mainControl(main, "DirEdit"));
        report.check(field && nameOf(*field.Get()) == L"Directory di destinazione"
                         && roleOf(*field.Get()) == ROLE_SYSTEM_TEXT,
                     "DirEdit reads \"" + (field ? said(nameOf(*field.Get())) : "") + "\", as a field");
        // "&About..."'s default action, asked from outside, opens the dialog.
        report.check(SUCCEEDED(window->accDoDefaultAction(childVariant(7))), "\"&About...\" takes its default action");
    }
    const HWND about = findAbout(program);
    if (report.check(about != nullptr, "which opens the About dialog")) {
        const ComPtr<IAccessible> link = objectOf(aboutControl(about, "HyperLabel2"));
        report.check(link && roleOf(*link.Get()) == ROLE_SYSTEM_LINK && nameOf(*link.Get()) == L"www.example.org",
                     "its web link reads as a link \"" + (link ? said(nameOf(*link.Get())) : "") + "\"");
        PostMessageW(aboutControl(about, "ButtonOk"), BM_CLICK, 0, 0);
        report.check(pollUntil([&] { return !IsWindow(about) && IsWindowEnabled(main); }, StepLimitMs),
                     "\"&Ok\" closes it");
    }
    clickSpeedButton(main, "SpeedButtonEsci");
    report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
}

} // namespace driver
