#include "forms/Contrast.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

namespace brimsel::forms {
namespace {

struct RatioCase : test::LabelledCase {
    Colour one;
    Colour other;
    double ratio;
};

class ContrastRatioTest : public ::testing::TestWithParam<RatioCase> {};

// The figures WCAG 2.1's own formula gives, two decimals.
TEST_P(ContrastRatioTest, IsWcagsRatioEitherWayRound)
{
    EXPECT_NEAR(contrastRatio(GetParam().one, GetParam().other), GetParam().ratio, 0.005);
    EXPECT_NEAR(contrastRatio(GetParam().other, GetParam().one), GetParam().ratio, 0.005);
}

INSTANTIATE_TEST_SUITE_P(Colours, ContrastRatioTest,
                         ::testing::Values(RatioCase{{"BlackOnWhite"}, clBlack, clWhite, 21.0},
                                           RatioCase{{"Same"}, clNavy, clNavy, 1.0},
                                           RatioCase{{"WhiteOnNavy"}, clWhite, clNavy, 16.01},
                                           // A common light-blue highlight under white text.
                                           RatioCase{{"WhiteOnLightBlue"}, clWhite, rgb(48, 140, 198), 3.69},
                                           RatioCase{{"GreyOnGrey"}, rgb(171, 171, 171), rgb(239, 239, 239), 2.00}),
                         test::ByLabel());

TEST(ContrastTest, TheClearestCandidateIsTheOneFarthestFromTheBackground)
{
    EXPECT_EQ(clearestAgainst(rgb(239, 239, 239), {clWhite, clBlack}), clBlack);
    EXPECT_EQ(clearestAgainst(clNavy, {clBlack, clWhite}), clWhite);
    // Of equals, the first; with none, the background itself.
    EXPECT_EQ(clearestAgainst(clRed, {clBlue, clBlue}), clBlue);
    EXPECT_EQ(clearestAgainst(clRed, {}), clRed);
}

TEST(ContrastTest, AHighlightIsDarkenedJustUntilItsTextReads)
{
    const Colour lightBlue = rgb(48, 140, 198);
    const Colour darkened = darkenedUnder(lightBlue, clWhite, TextContrast);
    EXPECT_GE(contrastRatio(darkened, clWhite), TextContrast);
    // Just until: one step lighter would not read, and the hue stays (blue above green above red).
    const Colour lighter =
        rgb(static_cast<std::uint8_t>(redOf(darkened) + 2), static_cast<std::uint8_t>(greenOf(darkened) + 2),
            static_cast<std::uint8_t>(blueOf(darkened) + 2));
    EXPECT_LT(contrastRatio(lighter, clWhite), TextContrast);
    EXPECT_GT(blueOf(darkened), greenOf(darkened));
    EXPECT_GT(greenOf(darkened), redOf(darkened));
    // A highlight that reads already stays; under dark text no darkening helps.
    EXPECT_EQ(darkenedUnder(clNavy, clWhite, TextContrast), clNavy);
    EXPECT_EQ(darkenedUnder(rgb(200, 200, 200), clBlack, 21.0), clBlack);
}

} // namespace
} // namespace brimsel::forms
