#include "forms/TextStretch.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

#include <vector>

namespace brimsel::forms {
namespace {

// Texts whose width follows the stretch as a font's letters do, rounded down to whole pixels.
struct StretchCase : test::LabelledCase {
    std::vector<TextWidth> atFull; ///< needed and available widths at the face's own width
    int expected;
};

std::vector<TextWidth> atStretch(const std::vector<TextWidth>& atFull, int stretch)
{
    std::vector<TextWidth> texts;
    for (const TextWidth& text : atFull)
        texts.push_back({text.needed * stretch / FullStretch, text.available});
    return texts;
}

class FittingStretchTable : public testing::TestWithParam<StretchCase> {};

TEST_P(FittingStretchTable, TakesTheWidestStretchAtWhichEveryTextFits)
{
    const StretchCase& row = GetParam();
    std::vector<int> asked;
    const int stretch = fittingStretch([&](int candidate) {
        asked.push_back(candidate);
        return atStretch(row.atFull, candidate);
    });
    EXPECT_EQ(stretch, row.expected);
    // Widest first, one step at a time, and none after the one that fits.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), FullStretch);
    for (std::size_t step = 1; step < asked.size(); ++step)
        EXPECT_EQ(asked[step], asked[step - 1] - 1);
    EXPECT_GE(asked.back(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FittingStretchTable,
    testing::Values(StretchCase{{"NoTexts"}, {}, FullStretch},
                    StretchCase{{"EveryTextFits"}, {{180, 182}, {291, 291}}, FullStretch},
                    StretchCase{{"ExactlyItsWidthFits"}, {{291, 291}}, FullStretch},
                    // 300 * 97 / 100 = 291: the widest stretch that fits, not any narrower.
                    StretchCase{{"OneLineOverflows"}, {{180, 182}, {300, 291}}, 97},
                    // The tightest line decides: 320 * 90 / 100 = 288 <= 291, 320 * 91 / 100 = 291.
                    StretchCase{{"TheTightestLineDecides"}, {{300, 291}, {320, 291}}, 91},
                    StretchCase{{"NeedsJustTheNarrowest"}, {{125, 100}}, NarrowestStretch},
                    StretchCase{{"NeverNarrowerThanTheNarrowest"}, {{200, 100}}, NarrowestStretch},
                    StretchCase{{"NothingAvailable"}, {{10, 0}}, NarrowestStretch}),
    test::ByLabel());

// Texts whose width follows the font's height, rounded down to whole pixels, in a face whose
// full size is `fullHeight` pixels.
struct HeightCase : test::LabelledCase {
    int fullHeight;
    std::vector<TextWidth> atFull; ///< needed and available widths at the full size
    int expected;
};

std::vector<TextWidth> atHeight(const std::vector<TextWidth>& atFull, int fullHeight, int height)
{
    std::vector<TextWidth> texts;
    for (const TextWidth& text : atFull)
        texts.push_back({text.needed * height / fullHeight, text.available});
    return texts;
}

class FittingPixelHeightTable : public testing::TestWithParam<HeightCase> {};

TEST_P(FittingPixelHeightTable, TakesTheLargestWholeSizeAtWhichEveryTextFits)
{
    const HeightCase& row = GetParam();
    std::vector<int> asked;
    const int height = fittingPixelHeight(row.fullHeight, [&](int candidate) {
        asked.push_back(candidate);
        return atHeight(row.atFull, row.fullHeight, candidate);
    });
    EXPECT_EQ(height, row.expected);
    // Largest first, one pixel at a time, and none after the one that fits.
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), row.fullHeight);
    for (std::size_t step = 1; step < asked.size(); ++step)
        EXPECT_EQ(asked[step], asked[step - 1] - 1);
    EXPECT_GE(asked.back(), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, FittingPixelHeightTable,
                         testing::Values(HeightCase{{"NoTexts"}, 11, {}, 11},
                                         HeightCase{{"EveryTextFits"}, 11, {{291, 314}, {126, 182}}, 11},
                                         // The About dialog's longest line at 96 dpi: 328 pixels at 11, 298 at 10.
                                         HeightCase{{"OnePixelSmaller"}, 11, {{328, 314}, {126, 182}}, 10},
                                         // The same line at 120 dpi: 435 at 14, 404 at 13, 372 at 12 for 392.
                                         HeightCase{{"TwoPixelsSmaller"}, 14, {{435, 392}}, 12},
                                         // 80 per cent of 14 is 11.2: no font smaller than 12 pixels.
                                         HeightCase{{"NeverSmallerThanTheSmallest"}, 14, {{200, 100}}, 12},
                                         HeightCase{{"SmallestOfAnEvenSize"}, 10, {{200, 100}}, 8},
                                         HeightCase{{"NothingAvailable"}, 11, {{10, 0}}, 9}),
                         test::ByLabel());

TEST(AllFit, OnePixelTooWideDoesNotFit)
{
    EXPECT_TRUE(allFit({}));
    EXPECT_TRUE(allFit({{10, 10}, {0, 0}}));
    EXPECT_FALSE(allFit({{10, 10}, {11, 10}}));
}

} // namespace
} // namespace brimsel::forms
