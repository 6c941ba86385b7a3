// brimsel.exe read from another process, as a screen reader reads it: the objects its windows
// hand out, reached through the system (AccessibleObjectFromWindow), which marshals each call
// into the program.
#include "AboutParts.h"
#include "AccessibleText.h"
#include "Checks.h"
#include "MainWindowParts.h"
#include "RemoteAccessible.h"

#include "platform/Win32Text.h"

#include <string>

namespace driver {
namespace {

using brimsel::test::childVariant;
using brimsel::test::nameOf;
using brimsel::test::roleOf;
using brimsel::test::shortcutOf;
using Microsoft::WRL::ComPtr;

// What the object says, as the report prints it.
std::string said(const std::wstring& text)
{
    return brimsel::platform::narrowName(text);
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
