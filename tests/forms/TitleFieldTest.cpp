#include "forms/TitleField.h"

#include "CaseLabel.h"
#include "OpenCodec.h"

#include <gtest/gtest.h>

namespace brimsel::forms {
namespace {

struct FieldCase : test::LabelledCase {
    std::u16string text; ///< the field's text after the edit
    std::size_t cursor;  ///< the cursor after the edit: just after what was typed or pasted
    std::u16string kept;
    std::size_t keptCursor;
};

class TitleFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(TitleFieldTest, CutsWhatPassesTheLimitFromWhatWasJustEntered)
{
    const platform::AnsiCodec codec = test::openCodec();
    std::u16string text = GetParam().text;
    std::size_t cursor = GetParam().cursor;
    EXPECT_EQ(keepTitleWithinLimit(text, cursor, codec), GetParam().text != GetParam().kept);
    EXPECT_TRUE(text == GetParam().kept);
    EXPECT_EQ(cursor, GetParam().keptCursor);
}

const std::u16string Sixty(60, u'a');
const std::u16string Note = u"\U0001F3B5"; // one character beyond U+FFFF, two UTF-16 units

std::u16string repeated(const std::u16string& piece, int times)
{
    std::u16string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Edits, TitleFieldTest,
    ::testing::Values(
        FieldCase{{"WithinTheLimit"}, Sixty, 60, Sixty, 60}, FieldCase{{"TypedAtTheEnd"}, Sixty + u"b", 61, Sixty, 60},
        FieldCase{{"TypedInTheMiddle"}, u"aaaa" + std::u16string(u"b") + std::u16string(56, u'a'), 5, Sixty, 4},
        FieldCase{{"PastedKeepsItsStart"},
                  std::u16string(50, u'a') + std::u16string(20, u'x'),
                  70,
                  std::u16string(50, u'a') + std::u16string(10, u'x'),
                  60},
        FieldCase{{"BeyondUffffCountsOnce"}, repeated(Note, 61), 122, repeated(Note, 60), 120},
        FieldCase{{"AccentedLettersCountOnce"}, std::u16string(61, u'\u00E8'), 61, std::u16string(60, u'\u00E8'), 60},
        // The 60th character is a pair: kept whole, not taken for a place inside one.
        FieldCase{{"PairAsTheLastCharacterThatFits"},
                  std::u16string(59, u'a') + Note + u"bbb",
                  64,
                  std::u16string(59, u'a') + Note,
                  61}),
    test::ByLabel());

// The most an edit takes, pasted at once: cut in one step. Each measure is counted, so that a
// cut that measured the text once per character removed would fail here, however fast.
TEST(TitleFieldCutTest, APasteOfTheMostAnEditTakesIsCutInOneStep)
{
    std::u16string text(32767, u'x');
    std::size_t cursor = text.size();
    int measures = 0;
    const StoredLength counted = [&measures](std::u16string_view piece) {
        ++measures;
        return piece.size();
    };
    EXPECT_TRUE(keepWithinLimit(text, cursor, 60, counted));
    EXPECT_EQ(text, std::u16string(60, u'x'));
    EXPECT_EQ(cursor, 60u);
    EXPECT_LE(measures, 20) << "about log2(32,767) measures, not one per character cut";
}

// Typed at the start of a full field: what was typed goes, then the end of the rest.
TEST(TitleFieldCutTest, TypedBeforeAFullFieldCutsTheEnd)
{
    std::u16string text = u"ab" + std::u16string(60, u'x') + u"yz";
    std::size_t cursor = 2;
    EXPECT_TRUE(keepWithinLimit(text, cursor, 60, [](std::u16string_view piece) { return piece.size(); }));
    EXPECT_EQ(text, std::u16string(60, u'x'));
    EXPECT_EQ(cursor, 0u);
}

} // namespace
} // namespace brimsel::forms
