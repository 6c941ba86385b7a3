#include "forms/MessageDialogLayout.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace brimsel::forms {
namespace {

bool sameRect(const Rect& first, const Rect& second)
{
    return first.left == second.left && first.top == second.top && first.width == second.width
        && first.height == second.height;
}

struct LayoutCase : test::LabelledCase {
    int textWidth;
    int textHeight;
    std::size_t buttons;
    int clientWidth;
    int clientHeight;
    Rect text;
    int firstButtonLeft;
};

class MessageDialogLayoutTable : public testing::TestWithParam<LayoutCase> {};

TEST_P(MessageDialogLayoutTable, PlacesTextAndButtons)
{
    const LayoutCase& row = GetParam();
    const MessageDialogLayout layout = layOutMessageDialog(row.textWidth, row.textHeight, row.buttons, {});
    EXPECT_EQ(layout.clientWidth, row.clientWidth);
    EXPECT_EQ(layout.clientHeight, row.clientHeight);
    EXPECT_TRUE(sameRect(layout.text, row.text));
    EXPECT_TRUE(sameRect(layout.icon, Rect{12, 12, 32, 32}));
    ASSERT_EQ(layout.buttons.size(), row.buttons);
    EXPECT_EQ(layout.buttons.front().left, row.firstButtonLeft);
    // The buttons lie under the icon and the text, inside the dialog, side by side.
    for (std::size_t index = 0; index < layout.buttons.size(); ++index) {
        const Rect& button = layout.buttons[index];
        EXPECT_GE(button.top, std::max(layout.icon.bottom(), layout.text.bottom()) + 12);
        EXPECT_LE(button.right(), layout.clientWidth - 12);
        EXPECT_EQ(button.bottom() + 12, layout.clientHeight);
        if (index > 0) {
            EXPECT_EQ(button.left, layout.buttons[index - 1].right() + 6);
        }
    }
    // Centred: as much room on the left of the row as on its right, to a pixel.
    const int leftRoom = layout.buttons.front().left;
    const int rightRoom = layout.clientWidth - layout.buttons.back().right();
    EXPECT_LE(std::abs(leftRoom - rightRoom), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageDialogLayoutTable,
                         testing::Values(
                             // A one-line text shorter than the icon sits in the middle of its height.
                             LayoutCase{{"OneLineOk"}, 300, 13, 1, 368, 91, {56, 21, 300, 13}, 146},
                             LayoutCase{{"OneLineYesNo"}, 200, 13, 2, 268, 91, {56, 21, 200, 13}, 56},
                             // A text narrower than the buttons: the buttons decide the width.
                             LayoutCase{{"ShortTextYesNo"}, 20, 13, 2, 180, 91, {56, 21, 20, 13}, 12},
                             // A text taller than the icon pushes the buttons down.
                             LayoutCase{{"TallText"}, 100, 52, 1, 168, 111, {56, 12, 100, 52}, 46}),
                         test::ByLabel());

// "Disk full." in a box captioned "Brimsel v1.0": the text and the button alone would make it
// narrower than its title bar needs, and the caption would show cut.
TEST(MessageDialogLayout, IsWideEnoughForItsCaption)
{
    const int caption = captionClientWidth(80, 96);
    EXPECT_EQ(caption, 80 + TitleBarItemsWidth);
    const MessageDialogLayout layout = layOutMessageDialog(55, 13, 1, {}, caption);
    EXPECT_EQ(layout.clientWidth, caption);
    EXPECT_EQ(layout.buttons.at(0).left, (caption - 75) / 2) << "the button stays centred";
    EXPECT_EQ(captionClientWidth(120, 144), 120 + TitleBarItemsWidth * 3 / 2);
    EXPECT_EQ(layOutMessageDialog(300, 13, 1, {}, caption).clientWidth, 368) << "a wider text decides";
}

TEST(MessageDialogLayout, ScalesItsMetricsWithTheDpi)
{
    const MessageDialogMetrics at144 = scaledMetrics({}, 144);
    EXPECT_EQ(at144.margin, 18);
    EXPECT_EQ(at144.iconSize, 48);
    EXPECT_EQ(at144.buttonWidth, 113);
    EXPECT_EQ(at144.buttonHeight, 35);
    EXPECT_EQ(at144.buttonGap, 9);
    const MessageDialogMetrics at96 = scaledMetrics({}, 96);
    EXPECT_EQ(at96.buttonWidth, 75);
}

} // namespace
} // namespace brimsel::forms
