#include "forms/ReadingOrder.h"
#include "forms/FormTables.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace brimsel::forms {
namespace {

std::vector<std::string> namesInReadingOrder(const Form& form, std::string_view parent = {})
{
    std::vector<std::string> names;
    for (std::size_t index : readingOrder(form, parent))
        names.emplace_back(form.controls.at(index).name);
    return names;
}

struct OrderCase : test::LabelledCase {
    const Form& (*form)();
    const char* parent;
    std::vector<std::string> names;
};

class FormReadingOrderTest : public ::testing::TestWithParam<OrderCase> {};

// What a screen reader goes through, as a sighted user reads the window: never the order the
// controls were made in, which in every form differs from it.
TEST_P(FormReadingOrderTest, GoesTopToBottomThenLeftToRight)
{
    EXPECT_EQ(namesInReadingOrder(GetParam().form(), GetParam().parent), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(Forms, FormReadingOrderTest,
                         ::testing::Values(
                             // The row of buttons at the bottom: "Esegui", "About...", "Esci", from the left.
                             OrderCase{{"Main"},
                                       mainForm,
                                       "",
                                       {"TitleCheckBox", "TitleEdit", "Label1", "DirEdit", "SpeedButton1",
                                        "SpeedButton2", "InfoSpeedButton", "SpeedButtonEsci"}},
                             OrderCase{{"FolderDialog"},
                                       selectDirForm,
                                       "",
                                       {"StaticText1", "DirEdit", "DirectoryListBox", "DriveComboBox", "SDButtonOK"}},
                             // The title panel first; the two lines in the frame in their order, each link after the
                             // text on its line; the frame itself is drawn only.
                             OrderCase{{"About"},
                                       aboutForm,
                                       "",
                                       {"Panel1", "Label8", "Label5", "HyperLabel1", "Label9", "Label10", "HyperLabel2",
                                        "ButtonOk"}},
                             // On the panel, the title's white shadow copy is drawn only.
                             OrderCase{{"AboutPanel"}, aboutForm, "Panel1", {"Label2", "Label3", "Label4"}}),
                         test::ByLabel());

Form formOf(std::vector<Control> controls)
{
    Form form;
    form.name = "TestForm";
    form.controls = std::move(controls);
    return form;
}

Control row(std::string_view name, ControlKind kind, Rect bounds, std::string_view parent = {})
{
    Control control;
    control.name = name;
    control.kind = kind;
    control.caption = name;
    control.bounds = bounds;
    control.parent = parent;
    return control;
}

// A label a few pixels lower than the field beside it is read with the field, from the left; one
// that starts below the field's middle is on the next line, however far left it lies.
TEST(ReadingOrderTest, ARowIsOnALineWhenItsTopLiesAboveTheMiddleOfTheLinesTopmostRow)
{
    const Form form = formOf({
        row("Field", ControlKind::Edit, {60, 10, 100, 21}),
        row("Below", ControlKind::Label, {2, 21, 50, 13}),
        row("Beside", ControlKind::Label, {2, 20, 50, 13}),
        row("FieldLabel", ControlKind::Label, {2, 13, 50, 13}),
        row("Button", ControlKind::PushButton, {170, 10, 75, 25}),
    });
    // "Beside" starts 10 pixels below the field's top, less than half its 21: on its line.
    // "Below" starts 11 below: the next line, whose topmost row is "Below" itself.
    EXPECT_EQ(namesInReadingOrder(form),
              (std::vector<std::string>{"FieldLabel", "Beside", "Field", "Button", "Below"}));
}

TEST(ReadingOrderTest, LeavesOutRowsDrawnOnlyForTheirLooksAndRowsOnOtherParents)
{
    Control frame = row("Frame", ControlKind::Bevel, {0, 0, 200, 100});
    Control shadow = row("Shadow", ControlKind::Label, {2, 2, 50, 13});
    shadow.decorative = true;
    const Form form = formOf({
        frame,
        row("Panel", ControlKind::Panel, {0, 50, 200, 40}),
        row("OnPanel", ControlKind::Label, {4, 4, 50, 13}, "Panel"),
        shadow,
        row("Text", ControlKind::Label, {2, 20, 50, 13}),
    });
    EXPECT_EQ(namesInReadingOrder(form), (std::vector<std::string>{"Text", "Panel"}));
    EXPECT_EQ(namesInReadingOrder(form, "Panel"), std::vector<std::string>{"OnPanel"});
    EXPECT_TRUE(namesInReadingOrder(form, "NoSuchPanel").empty());
}

// Rows of no height still come one a line, in the order of their tops; two at the same place
// keep the order they were made in.
TEST(ReadingOrderTest, RowsWithoutHeightAndRowsInOnePlaceKeepAStableOrder)
{
    const Form form = formOf({
        row("Second", ControlKind::Label, {0, 5, 50, 0}),
        row("First", ControlKind::Label, {40, 4, 50, 0}),
        row("SameA", ControlKind::Label, {0, 30, 50, 13}),
        row("SameB", ControlKind::Label, {0, 30, 50, 13}),
    });
    EXPECT_EQ(namesInReadingOrder(form), (std::vector<std::string>{"First", "Second", "SameA", "SameB"}));
}

} // namespace
} // namespace brimsel::forms
