/*
 * Checks what the three forms expose to assistive technology and to the keyboard. One test sweeps
 * over the controls of each form for a name and a way to reach them; the table then pins role,
 * name and shortcut for chosen controls. The remaining tests cover the forms' own roles and names,
 * the text helpers for captions and shortcuts, and the keys that act from within a field. Controls
 * are looked up by name within a form, so a renamed control has to be renamed here too.
 */
#include "forms/Accessibility.h"
#include "forms/FormTables.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace brimsel::forms {
namespace {

// A control added to a form later cannot be forgotten: whatever a user works with has a name
// that a screen reader reads and a key that reaches it.
TEST(AccessibilityTest, EveryControlAUserWorksWithHasANameAndAKeyInEveryForm)
{
    for (const Form* form : {&mainForm(), &selectDirForm(), &aboutForm()}) {
        int interactive = 0;
        for (const Control& control : form->controls) {
            if (!isInteractive(control))
                continue;
            // Counted so that the sweep cannot pass by finding nothing: a form whose controls were
            // all judged not interactive would otherwise skip both checks below.
            ++interactive;
            EXPECT_FALSE(accessibleNameOf(*form, control).empty()) << form->name << "." << control.name;
            EXPECT_TRUE(keyboardReaches(*form, control)) << form->name << "." << control.name;
        }
        EXPECT_GT(interactive, 0) << form->name;
    }
}

// One control and what it should expose. The form is part of the key because names repeat between
// forms: "DirEdit" and "Label1" each occur in two of them.
struct ExposedCase : test::LabelledCase {
    // A function rather than a reference, so the form is fetched when the test body runs and not
    // when the list of cases is built.
    const Form& (*form)();
    const char* control;
    Role role;
    const char* name;
    // Empty when no shortcut is expected, as for the edit fields, labels and links.
    const char* shortcut;
};

class ExposedControlTest : public ::testing::TestWithParam<ExposedCase> {};

TEST_P(ExposedControlTest, HasTheRoleNameAndShortcutOfWhatASightedUserSees)
{
    const Form& form = GetParam().form();
    const Control& control = controlNamed(form, GetParam().control);
    EXPECT_EQ(roleOf(control), GetParam().role);
    EXPECT_EQ(accessibleNameOf(form, control), GetParam().name);
    EXPECT_EQ(shortcutOf(form, control), GetParam().shortcut);
}

// A field is expected to carry the text of what describes it: "DirEdit" in the main form has the
// same name as "Label1". Role::None does not imply an empty name, since the title's shadow keeps
// "Brimsel" while the bevel has nothing to read.
INSTANTIATE_TEST_SUITE_P(
    Forms, ExposedControlTest,
    ::testing::Values(
        ExposedCase{{"Exit"}, mainForm, "SpeedButtonEsci", Role::PushButton, "Esci", "Alt+E"},
        // "&Esegui" marks E too, but Alt+E reaches "&Esci", which comes first: Enter runs it.
        ExposedCase{{"Execute"}, mainForm, "SpeedButton2", Role::PushButton, "Esegui", "Invio"},
        ExposedCase{{"About"}, mainForm, "InfoSpeedButton", Role::PushButton, "About...", "Alt+A"},
        ExposedCase{{"FolderButton"}, mainForm, "SpeedButton1", Role::PushButton, "Scegli la cartella", "F4"},
        ExposedCase{{"FolderField"}, mainForm, "DirEdit", Role::Text, "Directory di destinazione", ""},
        ExposedCase{{"TitleField"}, mainForm, "TitleEdit", Role::Text, "Titolo della compilation MP3", ""},
        ExposedCase{{"TitleCheckBox"}, mainForm, "TitleCheckBox", Role::CheckBox, "Titolo della compilation MP3", ""},
        ExposedCase{{"FolderLabel"}, mainForm, "Label1", Role::Label, "Directory di destinazione", ""},
        ExposedCase{{"FolderOk"}, selectDirForm, "SDButtonOK", Role::PushButton, "OK", "Alt+O"},
        ExposedCase{{"FolderList"}, selectDirForm, "DirectoryListBox", Role::List, "Cartelle", ""},
        ExposedCase{{"Drives"}, selectDirForm, "DriveComboBox", Role::ComboBox, "Unit\xC3\xA0", ""},
        ExposedCase{{"ShownFolder"}, selectDirForm, "DirEdit", Role::Text, "Directory di destinazione", ""},
        ExposedCase{{"AboutOk"}, aboutForm, "ButtonOk", Role::PushButton, "Ok", "Alt+O"},
        ExposedCase{{"MailLink"}, aboutForm, "HyperLabel1", Role::Link, "info@example.org", ""},
        ExposedCase{{"WebLink"}, aboutForm, "HyperLabel2", Role::Link, "www.example.org", ""},
        ExposedCase{{"TitleShadow"}, aboutForm, "Label1", Role::None, "Brimsel", ""},
        ExposedCase{{"Title"}, aboutForm, "Label2", Role::Label, "Brimsel", ""},
        ExposedCase{{"Frame"}, aboutForm, "Bevel1", Role::None, "", ""}),
    test::ByLabel());

TEST(AccessibilityTest, TheMainFormIsAWindowAndTheOthersAreDialogsEachWithAName)
{
    EXPECT_EQ(roleOf(mainForm()), Role::Window);
    EXPECT_EQ(roleOf(selectDirForm()), Role::Dialog);
    EXPECT_EQ(roleOf(aboutForm()), Role::Dialog);
    EXPECT_EQ(accessibleNameOf(mainForm()), "Brimsel v1.1");
    EXPECT_EQ(accessibleNameOf(aboutForm()), "Informazioni");
    // The folder dialog shows no caption; it is named after the heading it shows.
    EXPECT_EQ(accessibleNameOf(selectDirForm()), "Directory di destinazione");
}

TEST(AccessibilityTest, ACaptionReadsWithoutTheMarkOfItsAccessKey)
{
    EXPECT_EQ(readCaption("&Esci"), "Esci");
    // The doubled ampersand becomes one literal "&" and the single one before "Roll" disappears,
    // so both rules meet in one caption.
    EXPECT_EQ(readCaption("Rock && &Roll"), "Rock & Roll");
    EXPECT_EQ(readCaption("fine&"), "fine");
    EXPECT_EQ(readCaption(""), "");
}

TEST(AccessibilityTest, AnAccessKeyIsNamedByItsCapitalAfterAlt)
{
    EXPECT_EQ(accessKeyShortcut(U'y'), "Alt+Y");
    EXPECT_EQ(accessKeyShortcut(U'N'), "Alt+N");
    // The result is UTF-8: U+00E8 comes back as the two bytes C3 A8, the same small letter that
    // went in, whereas the plain "y" above is raised to "Y".
    EXPECT_EQ(accessKeyShortcut(U'\u00e8'), "Alt+\xC3\xA8");
    EXPECT_EQ(accessKeyShortcut(U'4'), "Alt+4");
}

TEST(AccessibilityTest, EnterInAFieldRunsTheDefaultButtonAndF4OrAltDownOpensItsDropDown)
{
    const Form& form = mainForm();
    const Control& folder = controlNamed(form, "DirEdit");
    const Control& title = controlNamed(form, "TitleEdit");
    // The comparison is between addresses, so the target has to be the control inside the form's
    // own table; a copy with equal fields would fail.
    EXPECT_EQ(fieldKeyTarget(form, folder, FieldKey::Enter), &controlNamed(form, "SpeedButton2"));
    EXPECT_EQ(fieldKeyTarget(form, title, FieldKey::Enter), &controlNamed(form, "SpeedButton2"));
    EXPECT_EQ(fieldKeyTarget(form, folder, FieldKey::F4), &controlNamed(form, "SpeedButton1"));
    EXPECT_EQ(fieldKeyTarget(form, folder, FieldKey::AltDown), &controlNamed(form, "SpeedButton1"));
    // The title field drops nothing down, and a check box keeps its keys.
    EXPECT_EQ(fieldKeyTarget(form, title, FieldKey::F4), nullptr);
    // A null pointer means that the form does nothing with the key.
    EXPECT_EQ(fieldKeyTarget(form, controlNamed(form, "TitleCheckBox"), FieldKey::Enter), nullptr);
}

TEST(AccessibilityTest, TheFolderDialogsListAndDrivesFollowOkInTheTabOrder)
{
    const Form& form = selectDirForm();
    const Control& ok = controlNamed(form, "SDButtonOK");
    for (const char* name : {"DriveComboBox", "DirectoryListBox"}) {
        const Control& control = controlNamed(form, name);
        EXPECT_TRUE(control.tabStop) << name;
        // Strictly greater, so a control that shares OK's position fails as well as one that
        // precedes it.
        EXPECT_GT(*control.tabOrder, *ok.tabOrder) << name;
    }
}

} // namespace
} // namespace brimsel::forms
