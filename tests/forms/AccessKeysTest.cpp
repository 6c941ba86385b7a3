/*
 * Checks how a caption's access key is found from its ampersands, and how a typed character then
 * picks one caption out of several. The parameterised cases give accessKeyOf one caption each. The
 * last test gives accessKeyTarget an ordered list, where position decides between captions that
 * share a key.
 */
#include "forms/AccessKeys.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

namespace brimsel::forms {
namespace {

struct CaptionCase : test::LabelledCase {
    const char* caption;
    std::optional<char32_t> key;
};

class AccessKeyOfTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(AccessKeyOfTest, IsTheCharacterAfterTheFirstSingleAmpersand)
{
    EXPECT_EQ(accessKeyOf(GetParam().caption), GetParam().key);
}

// A doubled ampersand is passed over as a pair: "A&&B &Canzoni" yields C, not B. A mark with
// nothing after it yields no key.
INSTANTIATE_TEST_SUITE_P(Captions, AccessKeyOfTest,
                         ::testing::Values(CaptionCase{{"Plain"}, "&Esci", U'E'},
                                           CaptionCase{{"Inside"}, "Ab&out", U'o'},
                                           CaptionCase{{"None"}, "Titolo della compilation MP3", std::nullopt},
                                           CaptionCase{{"DoubledIsAnAmpersand"}, "Tom && Jerry", std::nullopt},
                                           CaptionCase{{"AfterADoubled"}, "A&&B &Canzoni", U'C'},
                                           CaptionCase{{"AtTheEnd"}, "Fine&", std::nullopt},
                                           CaptionCase{{"OnlyTheFirstMarkerCounts"}, "&Uno &Due", U'U'},
                                           CaptionCase{{"AccentedLetter"}, "&\xC3\x88lite", U'\u00C8'}),
                         test::ByLabel());

TEST(AccessKeyTargetTest, TheFirstCaptionInOfferOrderWinsWithoutRegardToCase)
{
    // The main window's speed buttons in creation order: "&Esci" comes before "&Esegui".
    const std::vector<std::string_view> captions{"&Esci", "", "&About...", "&Esegui"};
    EXPECT_EQ(accessKeyTarget(captions, U'e'), 0u);
    EXPECT_EQ(accessKeyTarget(captions, U'E'), 0u);
    // The empty caption at index 1 still counts as a position, so "&About..." answers as 2.
    EXPECT_EQ(accessKeyTarget(captions, U'a'), 2u);
    EXPECT_EQ(accessKeyTarget(captions, U'x'), std::nullopt);
    EXPECT_TRUE(sameAccessKey(U'\u00E8', U'\u00C8'));
}

} // namespace
} // namespace brimsel::forms
