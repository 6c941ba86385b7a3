// brimsel.exe read from another process, as a screen reader reads it: the objects its windows
// hand out, reached through the system (AccessibleObjectFromWindow), which marshals each call
// into the program.
#include "AboutParts.h"
#include "AccessibleText.h"
#include "ActivationChecks.h"
#include "Checks.h"
#include "MainWindowParts.h"
#include "RemoteAccessible.h"

#include "forms/FormTables.h"
#include "forms/ReadingOrder.h"
#include "platform/Win32Text.h"

#include <algorithm>
#include <string>
#include <vector>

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

// The windows that the system said took the focus, in the order it said so, as a screen reader's
// hook hears it.
std::vector<HWND> heardFocus;

void CALLBACK hearFocus(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    if (event == EVENT_OBJECT_FOCUS && object == OBJID_CLIENT && child == CHILDID_SELF)
        heardFocus.push_back(window);
}

// Waits for `condition` while this thread hands on what the system sends it, the events of an
// out-of-context hook among them.
template <typename Condition>
bool hearUntil(Condition condition, DWORD limitMs)
{
    return pollUntil(
        [&] {
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            return condition();
        },
        limitMs);
}

// A screen reader hooked to the focus events hears where the focus is as soon as the window has
// come up: the folder field, which has it, says so without a key being pressed.
void checkFocusHeardAtStart(Report& report, const Setup& setup)
{
    heardFocus.clear();
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, hearFocus, 0, 0,
                                               WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    if (!report.check(hook != nullptr, "a hook hears the system's focus events"))
        return;
    Program program;
    const HWND main = startMainWindow(report, program, setup);
    if (main) {
        const HWND field = mainControl(main, "DirEdit");
        const bool heard = hearUntil(
            [&] { return std::find(heardFocus.begin(), heardFocus.end(), field) != heardFocus.end(); }, StepLimitMs);
        report.check(heard && focusOf(main) == field,
                     "at start-up, the hook hears that DirEdit took the focus (" + std::to_string(heardFocus.size())
                         + " focus events)");
        // The hook hears a move of the focus: Tab to the check box.
        const HWND check = mainControl(main, "TitleCheckBox");
        pressKeys({VK_TAB});
        const bool moved = hearUntil(
            [&] { return std::find(heardFocus.begin(), heardFocus.end(), check) != heardFocus.end(); }, StepLimitMs);
        report.check(moved,
                     "Tab is heard taking the focus to the check box (" + std::to_string(heardFocus.size())
                         + " focus events)");
        clickSpeedButton(main, "SpeedButtonEsci");
        report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
    }
    UnhookWinEvent(hook);
}

// The folder dialog's drive selector tells another process the drive it shows, as its value and
// as the selected item of its list.
void checkDriveTold(Report& report, const Program& program, HWND main)
{
    clickSpeedButton(main, "SpeedButton1");
    const HWND dialog = findWindowOf(program, L"", L"TSelectDirForm");
    if (!report.check(dialog != nullptr, "the folder button opens the folder dialog"))
        return;
    const HWND drives = controlNamed(dialog, brimsel::forms::selectDirForm(), "DriveComboBox");
    const auto selected = static_cast<int>(SendMessageW(drives, CB_GETCURSEL, 0, 0));
    std::wstring shown(static_cast<std::size_t>(SendMessageW(drives, CB_GETLBTEXTLEN, selected, 0)) + 1, L'\0');
    shown.resize(
        static_cast<std::size_t>(SendMessageW(drives, CB_GETLBTEXT, selected, reinterpret_cast<LPARAM>(shown.data()))));
    const ComPtr<IAccessible> selector = objectOf(drives);
    report.check(selector != nullptr && selected >= 0 && !shown.empty(),
                 "another process gets the drive selector's object, which shows \"" + said(shown) + "\"");
    if (selector) {
        const std::wstring value = brimsel::test::accessibleText(*selector.Get(), &IAccessible::get_accValue, 0);
        report.check(value == shown && nameOf(*selector.Get()) == L"Unit\u00e0",
                     "it reads as \"" + said(nameOf(*selector.Get())) + "\" with the value \"" + said(value) + "\"");
    }
    PostMessageW(controlNamed(dialog, brimsel::forms::selectDirForm(), "SDButtonOK"), BM_CLICK, 0, 0);
    report.check(pollUntil([&] { return !IsWindow(dialog) && IsWindowEnabled(main); }, StepLimitMs),
                 "\"&OK\" closes it");
}

// The windows among `candidates` that a tool finds as the children of `dialog` (AccessibleChildren),
// in the order it lists them, each known by the place it says it has (an object of its own, or
// a child id the dialog's object answers for); null for a child in none of their places.
std::vector<HWND> listedWindows(IAccessible& dialog, const std::vector<HWND>& candidates)
{
    std::vector<HWND> windows;
    for (const ListedChild& child : listedChildren(dialog)) {
        const RECT place =
            child.own ? brimsel::test::locationOf(*child.own.Get()) : brimsel::test::locationOf(dialog, child.id);
        HWND found = nullptr;
        for (const HWND candidate : candidates) {
            RECT shown{};
            GetWindowRect(candidate, &shown);
            if (!found && EqualRect(&shown, &place))
                found = candidate;
        }
        windows.push_back(found);
    }
    return windows;
}

std::string namesOf(const std::vector<HWND>& windows)
{
    std::string names;
    for (const HWND window : windows)
        names += (names.empty() ? "" : ", ") + (window ? "\"" + windowTextUtf8(window) + "\"" : std::string("?"));
    return names;
}

// About is read as a sighted user reads it: the title panel first, then line by line, the
// sentence over two lines with its first line first, each link after the text beside it.
void checkAboutReadingOrder(Report& report, HWND about)
{
    const ComPtr<IAccessible> dialog = objectOf(about);
    if (!report.check(dialog != nullptr, "another process gets the About dialog's object"))
        return;
    const brimsel::forms::Form& form = brimsel::forms::aboutForm();
    std::vector<HWND> expected;
    for (const std::size_t index : brimsel::forms::readingOrder(form))
        expected.push_back(aboutControl(about, form.controls[index].name));
    const std::vector<HWND> listed = listedWindows(*dialog.Get(), expected);
    report.check(listed == expected,
                 "its children are read in the order a sighted user reads them: " + namesOf(listed) + " (expected "
                     + namesOf(expected) + ")");
    const auto at = [&](const char* name) {
        return std::find(listed.begin(), listed.end(), aboutControl(about, name)) - listed.begin();
    };
    report.check(!listed.empty() && listed.front() == aboutControl(about, "Panel1") && at("Label9") < at("Label10"),
                 "the title panel first, and the sentence's first line before its second");
    // Inside the panel, the title, then the version and the date beside it.
    const ComPtr<IAccessible> panel = objectOf(aboutControl(about, "Panel1"));
    std::vector<HWND> onPanel;
    for (const std::size_t index : brimsel::forms::readingOrder(form, "Panel1"))
        onPanel.push_back(aboutControl(about, form.controls[index].name));
    const std::vector<HWND> listedOnPanel = panel ? listedWindows(*panel.Get(), onPanel) : std::vector<HWND>();
    report.check(!onPanel.empty() && listedOnPanel == onPanel,
                 "the panel's own are read in that order too: " + namesOf(listedOnPanel) + " (expected "
                     + namesOf(onPanel) + ")");
}

} // namespace

void checkScreenReader(Report& report, const Setup& setup)
{
    const Apartment apartment;
    checkFocusHeardAtStart(report, setup);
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
        checkAboutReadingOrder(report, about);
        const ComPtr<IAccessible> link = objectOf(aboutControl(about, "HyperLabel2"));
        report.check(link && roleOf(*link.Get()) == ROLE_SYSTEM_LINK && nameOf(*link.Get()) == L"www.example.org",
                     "its web link reads as a link \"" + (link ? said(nameOf(*link.Get())) : "") + "\"");
        PostMessageW(aboutControl(about, "ButtonOk"), BM_CLICK, 0, 0);
        report.check(pollUntil([&] { return !IsWindow(about) && IsWindowEnabled(main); }, StepLimitMs),
                     "\"&Ok\" closes it");
    }
    checkDriveTold(report, program, main);
    clickSpeedButton(main, "SpeedButtonEsci");
    report.check(program.hasEnded(StepLimitMs), "\"&Esci\" ends the program");
}

} // namespace driver
