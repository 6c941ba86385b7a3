/*
 * Checks the tables that describe the program's forms, read as plain data. The first group of
 * tests runs over the three real forms and holds the rules each table must keep: names, parents,
 * bounds, tab orders and links. The next group follows an access key from a form to the control it
 * reaches, first on the real forms and then on a small sample form that separates the order of
 * offering from the order of creation. The rest pins the helpers those rules lean on, such as the
 * overlap and containment of rectangles and the lookup by name, along with a few values of the
 * main form.
 */
#include "forms/FormTables.h"
#include "forms/FormAccessKeys.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace brimsel::forms {
namespace {

// Makes a control for the sample form from the four values the key tests care about; its other
// fields keep their defaults.
Control control(std::string_view name, ControlKind kind, std::string_view caption, Rect bounds)
{
    Control made;
    made.name = name;
    made.kind = kind;
    made.caption = caption;
    made.bounds = bounds;
    return made;
}

// Names a control and its place in failure messages, as in "Apply at 0,0 50x20".
std::string describe(const Control& control)
{
    const Rect& r = control.bounds;
    return std::string(control.name) + " at " + std::to_string(r.left) + "," + std::to_string(r.top) + " "
        + std::to_string(r.width) + "x" + std::to_string(r.height);
}

// Holds the function and not the form, so the table is fetched when a test runs and not while the
// suites are being registered.
struct FormCase : test::LabelledCase {
    const Form& (*form)();
};

class FormTableTest : public ::testing::TestWithParam<FormCase> {
protected:
    const Form& form() const { return GetParam().form(); }
};

TEST_P(FormTableTest, NamesAreUniqueAndParentsArePanelsMadeBeforeTheirChildren)
{
    // Filled in table order, so at any point it holds just the controls made so far. That lets one
    // pass check both that names are unique and that a parent comes before its children.
    std::set<std::string_view> seen;
    for (const Control& control : form().controls) {
        // insert() gives false in its second member when the name was already there.
        EXPECT_TRUE(seen.insert(control.name).second) << control.name << " twice";
        if (control.parent.empty())
            continue;
        // A child is made on a panel that already exists.
        ASSERT_TRUE(seen.count(control.parent)) << control.name << " on " << control.parent;
        // Reached only once the parent is known to exist, because controlNamed throws for a name
        // that is not in the form.
        EXPECT_EQ(controlNamed(form(), control.parent).kind, ControlKind::Panel) << control.name;
    }
}

TEST_P(FormTableTest, EveryControlLiesInsideItsParent)
{
    for (const Control& control : form().controls) {
        // The area the control's bounds are measured against; for a control without a parent the
        // table's form takes that place.
        const Rect area = parentArea(form(), control);
        if (!control.clippedByParent) {
            EXPECT_TRUE(contains(area, control.bounds)) << describe(control);
            continue;
        }
        // One that reaches past its parent on purpose still starts inside it, and does reach
        // past, or it would not need clipping.
        EXPECT_TRUE(contains(area, Rect{control.bounds.left, control.bounds.top, 1, 1})) << describe(control);
        EXPECT_FALSE(contains(area, control.bounds)) << describe(control);
    }
}

TEST_P(FormTableTest, WindowedControlsDoNotOverlap)
{
    const std::vector<Control>& controls = form().controls;
    for (auto first = controls.begin(); first != controls.end(); ++first) {
        // Starting after the first control looks at each pair once and never compares a control
        // with itself.
        for (auto second = first + 1; second != controls.end(); ++second) {
            // Only controls on the same parent are compared. Those on different panels may have
            // similar bounds without meeting on the screen.
            if (isWindowed(first->kind) && isWindowed(second->kind) && first->parent == second->parent) {
                EXPECT_FALSE(overlap(first->bounds, second->bounds)) << describe(*first) << " / " << describe(*second);
            }
        }
    }
}

TEST_P(FormTableTest, ControlsOverlapOnlyTheFrameAroundThemOrTheRaisedTitle)
{
    // A text running into its neighbour hides part of either. A bevel is drawn around the lines
    // inside it; the raised title spans the panel it is clipped by, under the lines drawn on
    // the panel after it.
    const auto allowed = [](const Control& a, const Control& b) {
        // Looks at the pair from one side only: whether the first may be overlapped by the second.
        // The check below asks it both ways round, since either the frame or the raised title may
        // come first in the table.
        return (a.kind == ControlKind::Bevel && contains(a.bounds, b.bounds)) || a.clippedByParent;
    };
    const std::vector<Control>& controls = form().controls;
    for (auto first = controls.begin(); first != controls.end(); ++first) {
        for (auto second = first + 1; second != controls.end(); ++second) {
            if (first->parent == second->parent && overlap(first->bounds, second->bounds)) {
                EXPECT_TRUE(allowed(*first, *second) || allowed(*second, *first))
                    << describe(*first) << " / " << describe(*second);
            }
        }
    }
}

TEST_P(FormTableTest, TabOrdersCountFromZeroWithoutGapsAmongTheControlsOfEachParentThatTakeFocus)
{
    // The empty name is in this set too and stands for the form itself, which is why the message
    // below puts the form's name in its place.
    std::set<std::string_view> parents;
    for (const Control& control : form().controls) {
        parents.insert(control.parent);
        // A tab order must be present exactly when the kind takes focus: one missing on an edit
        // field is as wrong as one given to a label.
        EXPECT_EQ(control.tabOrder.has_value(), takesFocus(control.kind)) << control.name;
        // The reverse is allowed: a control may take focus and have a tab order without being a
        // stop for the Tab key.
        EXPECT_FALSE(control.tabStop && !takesFocus(control.kind)) << control.name;
    }
    for (const std::string_view parent : parents) {
        std::vector<int> orders;
        for (const Control& control : form().controls)
            if (control.parent == parent && control.tabOrder)
                orders.push_back(*control.tabOrder);
        std::sort(orders.begin(), orders.end());
        // Once sorted, each order must equal its index. Orders 0, 1, 2 pass; 0, 2 fails at index 1
        // because of the gap, and 0, 0, 1 fails there because of the duplicate.
        for (std::size_t i = 0; i < orders.size(); ++i)
            EXPECT_EQ(orders[i], static_cast<int>(i)) << "on " << (parent.empty() ? form().name : parent);
    }
}

TEST_P(FormTableTest, OnlyLinksOpenAddressesAndEachOpensWhatItShows)
{
    for (const Control& control : form().controls) {
        if (control.kind != ControlKind::HyperLabel) {
            EXPECT_TRUE(control.url.empty()) << control.name;
            continue;
        }
        // The address must be the whole caption behind one of two prefixes, so changing a link's
        // text without its address, or the other way round, fails here.
        const std::string url(control.url);
        const bool opensItsCaption =
            url == "mailto:" + std::string(control.caption) || url == "http://" + std::string(control.caption);
        EXPECT_TRUE(opensItsCaption) << control.name << " shows " << control.caption << " and opens " << url;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, FormTableTest,
                         ::testing::Values(FormCase{{"MainForm"}, &mainForm},
                                           FormCase{{"SelectDirForm"}, &selectDirForm},
                                           FormCase{{"AboutForm"}, &aboutForm}),
                         test::ByLabel());

// One key pressed on one form, with the name of the control it should reach.
struct KeyCase : test::LabelledCase {
    const Form& (*form)();
    char32_t key;
    const char* reaches; // null: nothing
};

class FormAccessKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FormAccessKeyTest, ReachesTheFirstControlInOfferOrderThatMarksIt)
{
    const Control* reached = accessKeyControl(GetParam().form(), GetParam().key);
    if (!GetParam().reaches) {
        // The name is read only if the check fails, and then the pointer is not null.
        EXPECT_EQ(reached, nullptr) << reached->name;
        return;
    }
    // Stops the test on null, as the next line reads through the pointer.
    ASSERT_NE(reached, nullptr);
    EXPECT_EQ(reached->name, GetParam().reaches);
}

// Capital and small letters reach the same control, as the two E rows show. A row with null stands
// for a key that no control acts on, whether or not a caption contains that letter.
INSTANTIATE_TEST_SUITE_P(Forms, FormAccessKeyTest,
                         ::testing::Values(
                             // "&Esci" is made before "&Esegui", so E ends the program and never builds the index.
                             KeyCase{{"MainEEnds"}, &mainForm, U'E', "SpeedButtonEsci"},
                             KeyCase{{"MainLowerCaseEEnds"}, &mainForm, U'e', "SpeedButtonEsci"},
                             KeyCase{{"MainAOpensAbout"}, &mainForm, U'a', "InfoSpeedButton"},
                             KeyCase{{"MainTitleCheckBoxHasNoKey"}, &mainForm, U'T', nullptr},
                             KeyCase{{"MainXReachesNothing"}, &mainForm, U'x', nullptr},
                             KeyCase{{"FolderOk"}, &selectDirForm, U'o', "SDButtonOK"},
                             KeyCase{{"FolderDirectoryLabelHasNoKey"}, &selectDirForm, U'D', nullptr},
                             KeyCase{{"AboutOk"}, &aboutForm, U'O', "ButtonOk"}),
                         test::ByLabel());

TEST(AccessKeyOrderTest, WindowlessControlsComeBeforeWindowedOnesWhateverTheCreationOrder)
{
    // The table mixes the kinds on purpose: Apply, a windowed button, is made first but must be
    // offered after the two speed buttons. A and N are each marked twice, so both keys have a
    // choice to settle.
    const Form form{"Sample",
                    "Sample",
                    200,
                    100,
                    {
                        control("Apply", ControlKind::PushButton, "&Applica", {0, 0, 50, 20}),
                        control("Note", ControlKind::Label, "&Nota", {0, 30, 50, 20}),
                        control("Other", ControlKind::SpeedButton, "&Altro", {60, 0, 50, 20}),
                        control("Next", ControlKind::SpeedButton, "Avanti", {120, 0, 50, 20}),
                        control("Check", ControlKind::CheckBox, "&Nuovo", {60, 30, 50, 20}),
                    },
                    {},
                    {}};
    // Within the windowless and the windowed controls the order of creation is kept. Next is
    // offered although its caption marks no key, so this list holds candidates and not just
    // controls with a key.
    std::vector<std::string_view> names;
    for (const Control* control : accessKeyOrder(form))
        names.push_back(control->name);
    // The label acts on no key: it has no control to hand the focus to.
    EXPECT_EQ(names, (std::vector<std::string_view>{"Other", "Next", "Apply", "Check"}));
    ASSERT_NE(accessKeyControl(form, U'a'), nullptr);
    // Apply marks A as well and was made earlier, but Other is windowless and so comes first.
    EXPECT_EQ(accessKeyControl(form, U'a')->name, "Other");
    ASSERT_NE(accessKeyControl(form, U'n'), nullptr);
    // Note marks N before Check does, but a label is not among the candidates, so the key goes on
    // to the check box.
    EXPECT_EQ(accessKeyControl(form, U'n')->name, "Check");

    // A control that cannot take its key now leaves it to the next one marking it.
    const auto allBut = [](std::string_view name) { return [name](const Control& c) { return c.name != name; }; };
    // The third argument says whether a control can take its key now. Refusing Other leaves Apply
    // as the next one marking A.
    ASSERT_NE(accessKeyControl(form, U'a', allBut("Other")), nullptr);
    EXPECT_EQ(accessKeyControl(form, U'a', allBut("Other"))->name, "Apply");
    // With Check refused nobody is left for N, and the label still does not step in.
    EXPECT_EQ(accessKeyControl(form, U'n', allBut("Check")), nullptr);
}

// What one kind of control should answer to the two questions asked of it: whether typed
// characters go to it, and whether it is windowed.
struct KindCase : test::LabelledCase {
    ControlKind kind;
    bool takesCharacters;
    bool windowed;
};

class ControlKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ControlKindTest, TypedCharactersGoOnlyToControlsThatTakeText)
{
    EXPECT_EQ(takesTypedCharacters(GetParam().kind), GetParam().takesCharacters);
    EXPECT_EQ(isWindowed(GetParam().kind), GetParam().windowed);
}

// The two answers are independent: a check box, a push button and a panel are windowed and yet
// take no typed characters. Of the kinds listed, only the edit field does.
INSTANTIATE_TEST_SUITE_P(Kinds, ControlKindTest,
                         ::testing::Values(KindCase{{"Edit"}, ControlKind::Edit, true, true},
                                           KindCase{{"CheckBox"}, ControlKind::CheckBox, false, true},
                                           KindCase{{"PushButton"}, ControlKind::PushButton, false, true},
                                           KindCase{{"SpeedButton"}, ControlKind::SpeedButton, false, false},
                                           KindCase{{"Label"}, ControlKind::Label, false, false},
                                           KindCase{{"HyperLabel"}, ControlKind::HyperLabel, false, false},
                                           KindCase{{"Bevel"}, ControlKind::Bevel, false, false},
                                           KindCase{{"Panel"}, ControlKind::Panel, false, true}),
                         test::ByLabel());

TEST(RectTest, RectanglesThatOnlyTouchDoNotOverlap)
{
    // Covers 3 up to but not including 148 across, and 0 up to but not including 17 down. A
    // rectangle starting at 17 down or 148 across therefore only touches it, while one starting at
    // 16 or 147 shares a single row or column.
    const Rect caption{3, 0, 145, 17};
    EXPECT_FALSE(overlap(caption, Rect{2, 17, 303, 21}));
    EXPECT_TRUE(overlap(caption, Rect{2, 16, 303, 21}));
    EXPECT_FALSE(overlap(caption, Rect{148, 0, 10, 10}));
    EXPECT_TRUE(overlap(caption, Rect{147, 0, 10, 10}));
    // An inner rectangle may reach the outer edge exactly: 2 + 304 is 306, the full width. One
    // more makes 307 and no longer fits.
    EXPECT_TRUE(contains(Rect{0, 0, 306, 271}, Rect{2, 41, 304, 177}));
    EXPECT_FALSE(contains(Rect{0, 0, 306, 271}, Rect{2, 41, 305, 177}));
}

TEST(MainFormTableTest, TheTitleFieldTakesSixtyCharactersAndTheDestinationAnyNumber)
{
    // A missing value means no limit, which is different from a limit of zero.
    EXPECT_EQ(controlNamed(mainForm(), "TitleEdit").maxLength, std::optional<std::size_t>(60));
    EXPECT_EQ(controlNamed(mainForm(), "DirEdit").maxLength, std::nullopt);
    // The title is taken only once the check box is ticked, which it is not at the start.
    EXPECT_FALSE(controlNamed(mainForm(), "TitleEdit").enabled);
}

TEST(FormTableLookupTest, AnUnknownNameIsAFaultOfTheCaller)
{
    // An unknown name throws, so callers get a reference they can use at once and have no null to
    // test for.
    EXPECT_THROW(controlNamed(aboutForm(), "Label6"), std::out_of_range);
}

} // namespace
} // namespace brimsel::forms
