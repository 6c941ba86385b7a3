// The dialogs as a screen reader reads them, each from inside its modal loop: the About dialog
// and its links, the folder dialog's list and drive selector, and the message boxes as alerts.
#include "AccessibleReading.h"

#include "CaseLabel.h"

#include "forms/FormTables.h"
#include "forms/LastFolders.h"
#include "platform/NativeFileSystem.h"
#include "platform/Win32Text.h"
#include "win/controls/FormControls.h"
#include "win/forms/AboutWindow.h"
#include "win/forms/MessageDialog.h"
#include "win/forms/SelectDirForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brimsel {
namespace {

using forms::Form;

// Gives each test a single-threaded COM apartment, which the accessible objects need. The tests
// hold those objects in locals, so they are released before TearDown leaves the apartment.
class DialogAccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))); }
    void TearDown() override { CoUninitialize(); }
};

// The object of the control `name` of `form` in its window `window`, on the window or on a panel.
test::ComPtr<IAccessible> controlObject(HWND window, const Form& form, std::string_view name)
{
    // The place of the row in the form's table gives the window's id: the third row has index 2,
    // and `idOf` turns that into the id. This needs `controlNamed` to return a reference into
    // `form.controls` itself, not to a copy.
    const auto index = static_cast<std::size_t>(&forms::controlNamed(form, name) - form.controls.data());
    struct Search {
        int id;
        HWND found;
    } search{win::FormControls::idOf(index), nullptr};
    // EnumChildWindows goes through descendants at every depth, so a control on a panel is found
    // too; GetDlgItem would see direct children only. The callback captures nothing, so the wanted
    // id and the result travel through the LPARAM.
    EnumChildWindows(
        window,
        [](HWND child, LPARAM parameter) {
            auto& wanted = *reinterpret_cast<Search*>(parameter);
            if (GetDlgCtrlID(child) != wanted.id)
                return TRUE;
            wanted.found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    // When no child has the id, `found` is still null and so is the object, which the callers
    // assert on.
    return test::objectOf(search.found);
}

// What one control must tell a screen reader. `row` is the control's name in the form's table for
// `expectControls`; the message box test finds its buttons by id and uses `row` only to label
// failures.
struct Expected {
    const char* row;
    const wchar_t* name;
    LONG role;
    const wchar_t* shortcut;
    // State bits that must be set. Others are not looked at, so 0 accepts whatever state the
    // control reports.
    LONG statesSet;
};

void expectControls(HWND window, const Form& form, const std::vector<Expected>& controls)
{
    for (const Expected& expected : controls) {
        const test::ComPtr<IAccessible> object = controlObject(window, form, expected.row);
        // A failed assertion leaves this function only: the remaining rows are skipped, but the
        // caller goes on to its next step.
        ASSERT_TRUE(object) << expected.row;
        IAccessible& control = *object.Get();
        EXPECT_EQ(test::nameOf(control), expected.name) << expected.row;
        EXPECT_EQ(test::roleOf(control), expected.role) << expected.row;
        // Compared even when empty: a row with L"" demands that the control name no key.
        EXPECT_EQ(test::shortcutOf(control), expected.shortcut) << expected.row;
        // The mask drops the bits not asked for. Default, focused and focusable make 0x100104: a
        // control that lacks the focus gives 0x100100 and fails, while an extra hot-tracked bit
        // (0x80) changes nothing.
        EXPECT_EQ(test::stateOf(control) & expected.statesSet, expected.statesSet) << expected.row;
    }
}

TEST_F(DialogAccessibilityTest, TheAboutDialogsLinksAreLinksThatOpenAsAClickOpensThem)
{
    std::vector<std::string> opened;
    // The form is given a function that records the address, so the test sees what would open
    // without starting a browser.
    win::TAboutForm about([&](const std::string& url) { opened.push_back(url); });
    const Form& form = forms::aboutForm();
    bool checked = false;
    // The checks run inside `showModal` below, so the locals they capture by reference are still
    // alive.
    test::whileModal([] { return test::threadWindow(L"Informazioni", L"#32770"); },
                     [&](HWND dialog) {
                         checked = true;
                         const test::ComPtr<IAccessible> object = test::objectOf(dialog);
                         ASSERT_TRUE(object);
                         EXPECT_EQ(test::nameOf(*object.Get()), L"Informazioni");
                         EXPECT_EQ(test::roleOf(*object.Get()), ROLE_SYSTEM_DIALOG);
                         const LONG link = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_LINKED;
                         expectControls(dialog, form,
                                        {{"ButtonOk", L"Ok", ROLE_SYSTEM_PUSHBUTTON, L"Alt+O",
                                          STATE_SYSTEM_DEFAULT | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE},
                                         {"HyperLabel1", L"info@example.org", ROLE_SYSTEM_LINK, L"", link},
                                         {"HyperLabel2", L"www.example.org", ROLE_SYSTEM_LINK, L"", link},
                                         {"Label2", L"Brimsel", ROLE_SYSTEM_STATICTEXT, L"", STATE_SYSTEM_READONLY},
                                         {"Label3", L"Versione 1.1", ROLE_SYSTEM_STATICTEXT, L"", 0},
                                         // Drawn for their looks only: tools pass over them.
                                         {"Bevel1", L"", ROLE_SYSTEM_CLIENT, L"", STATE_SYSTEM_INVISIBLE},
                                         {"Label1", L"", ROLE_SYSTEM_CLIENT, L"", STATE_SYSTEM_INVISIBLE}});
                         const test::ComPtr<IAccessible> web = controlObject(dialog, form, "HyperLabel2");
                         ASSERT_TRUE(web);
                         EXPECT_EQ(test::defaultActionOf(*web.Get()), L"Apri");
                         EXPECT_EQ(test::doDefaultAction(*web.Get()), S_OK);
                         // The action has answered S_OK but only queued the opening, so a tool's
                         // call is not held up by it. The address is in `opened` by the time
                         // `showModal` returns.
                         EXPECT_TRUE(opened.empty()) << "the link opened inside the tool's call";
                         // Closed after the link has opened: the messages come in the order posted.
                         PostMessageW(dialog, WM_COMMAND, IDOK, 0);
                     });
    about.showModal(nullptr);
    // Set as the first step of the checks, so it fails only when they never ran.
    EXPECT_TRUE(checked);
    // The whole list is compared: a link opened twice, or the other link opened as well, fails.
    EXPECT_EQ(opened, std::vector<std::string>{forms::AboutWebUrl});
}

TEST_F(DialogAccessibilityTest, TheFolderDialogsListAndDrivesAreNamed)
{
    platform::NativeFileSystem fileSystem;
    forms::LastFolders lastFolders;
    win::SelectDirForm dialog(fileSystem, lastFolders, nullptr, nullptr);
    const Form& form = forms::selectDirForm();
    bool checked = false;
    // The caption is empty, which other windows of the thread may share, so the class name is what
    // identifies the dialog.
    test::whileModal(
        [] { return test::threadWindow(L"", L"TSelectDirForm"); },
        [&](HWND window) {
            checked = true;
            const test::ComPtr<IAccessible> object = test::objectOf(window);
            ASSERT_TRUE(object);
            EXPECT_EQ(test::roleOf(*object.Get()), ROLE_SYSTEM_DIALOG);
            // No caption in its title bar, but a name for a screen reader.
            EXPECT_EQ(test::nameOf(*object.Get()), L"Directory di destinazione");
            expectControls(
                window, form,
                {{"SDButtonOK", L"OK", ROLE_SYSTEM_PUSHBUTTON, L"Alt+O", STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE},
                 {"DriveComboBox", L"Unit\u00e0", ROLE_SYSTEM_COMBOBOX, L"", STATE_SYSTEM_FOCUSABLE},
                 {"DirectoryListBox", L"Cartelle", ROLE_SYSTEM_LIST, L"", STATE_SYSTEM_FOCUSABLE},
                 {"DirEdit", L"Directory di destinazione", ROLE_SYSTEM_TEXT, L"", STATE_SYSTEM_READONLY},
                 {"StaticText1", L"Directory di destinazione", ROLE_SYSTEM_STATICTEXT, L"", 0}});
            // A close from outside counts as "&OK".
            PostMessageW(window, WM_CLOSE, 0, 0);
        });
    dialog.showModal();
    EXPECT_TRUE(checked);
}

// One message box to show. It is an aggregate with a base, so the first inner braces of a case
// fill the label.
struct BoxCase : test::LabelledCase {
    win::MessageDialogButtons buttons;
    // Each button's dialog id with what it must report.
    std::vector<std::pair<int, Expected>> controls;
    int answeredBy; ///< the button whose default action answers the box
};

// Takes the COM apartment from the dialog fixture and adds the box as parameter.
class MessageBoxAccessibilityTest : public DialogAccessibilityTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxAccessibilityTest, IsAnAlertWithItsTextAndButtonsThatSayTheirKeys)
{
    const BoxCase& box = GetParam();
    const std::wstring text = L"File ALBUMS.INF esistente. Sostituirlo ?";
    test::whileModal([] { return test::threadWindow(L"Warning", L"#32770"); },
                     [&](HWND window) {
                         const test::ComPtr<IAccessible> object = test::objectOf(window);
                         ASSERT_TRUE(object);
                         EXPECT_EQ(test::roleOf(*object.Get()), ROLE_SYSTEM_ALERT);
                         EXPECT_EQ(test::nameOf(*object.Get()), L"Warning");
                         EXPECT_EQ(test::descriptionOf(*object.Get()), text);
                         // The message must be readable twice: as the alert's description and as
                         // the name of this child.
                         const test::ComPtr<IAccessible> shown = test::objectOf(GetDlgItem(window, 0xFFFF));
                         ASSERT_TRUE(shown);
                         EXPECT_EQ(test::nameOf(*shown.Get()), text);
                         for (const auto& [id, expected] : box.controls) {
                             // The buttons are direct children of the box, so GetDlgItem is enough
                             // here.
                             const test::ComPtr<IAccessible> button = test::objectOf(GetDlgItem(window, id));
                             ASSERT_TRUE(button) << expected.row;
                             EXPECT_EQ(test::nameOf(*button.Get()), expected.name) << expected.row;
                             EXPECT_EQ(test::roleOf(*button.Get()), expected.role) << expected.row;
                             EXPECT_EQ(test::shortcutOf(*button.Get()), expected.shortcut) << expected.row;
                             EXPECT_EQ(test::stateOf(*button.Get()) & expected.statesSet, expected.statesSet)
                                 << expected.row;
                             EXPECT_EQ(test::defaultActionOf(*button.Get()), L"Premi") << expected.row;
                         }
                         const test::ComPtr<IAccessible> answer = test::objectOf(GetDlgItem(window, box.answeredBy));
                         ASSERT_TRUE(answer);
                         // Pressing the button through its object is also what ends the box;
                         // nothing else in the checks closes it.
                         EXPECT_EQ(test::doDefaultAction(*answer.Get()), S_OK);
                     });
    const int answer = win::showMessageDialog(nullptr, L"Warning", text, win::MessageIcon::Exclamation, box.buttons);
    // The result shows which button acted. In the question box Yes is the default but No is
    // pressed, so a box that merely took its default would return IDYES (6) instead of IDNO (7).
    EXPECT_EQ(answer, box.answeredBy);
}

// The states of the button that has the focus when its box opens, which Enter presses.
const LONG DefaultButton = STATE_SYSTEM_DEFAULT | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE;

// The two cases cover both ways a button names its key: a caption with a marked letter gives Alt
// and that letter ("&No", Alt+N), while the lone OK, with none marked, gives "Invio". No is asked
// only to be focusable, since Yes holds the focus.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxAccessibilityTest,
    ::testing::Values(BoxCase{{"Question"},
                              win::MessageDialogButtons::YesNo,
                              {{IDYES, {"&Yes", L"Yes", ROLE_SYSTEM_PUSHBUTTON, L"Alt+Y", DefaultButton}},
                               {IDNO, {"&No", L"No", ROLE_SYSTEM_PUSHBUTTON, L"Alt+N", STATE_SYSTEM_FOCUSABLE}}},
                              IDNO},
                      BoxCase{{"Message"},
                              win::MessageDialogButtons::Ok,
                              {{IDOK, {"OK", L"OK", ROLE_SYSTEM_PUSHBUTTON, L"Invio", DefaultButton}}},
                              IDOK}),
    test::ByLabel());

} // namespace
} // namespace brimsel
