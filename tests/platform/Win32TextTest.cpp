/*
 * Checks the conversions between UTF-16 names and their narrow form, and the stream buffer that
 * turns narrow output into UTF-16. Three tables drive the conversion tests: text that must survive
 * both ways, text that strict decoding refuses and lenient decoding patches, and text whose last
 * character may be cut off. The buffer tests then write through a std::ostream into a callback and
 * look at the pieces it receives.
 */
#include "platform/Win32Text.h"
#include "platform/Win32Console.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>
#include <ostream>

namespace brimsel::platform {
namespace {

struct NameCase : test::LabelledCase {
    std::wstring wide;
    std::string narrow;
};

class NameConversionTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(NameConversionTest, GoesBothWaysUnchanged)
{
    EXPECT_EQ(narrowName(GetParam().wide), GetParam().narrow);
    std::wstring back;
    // An assertion, not an expectation, because back means nothing when decoding fails.
    ASSERT_TRUE(decodeName(GetParam().narrow, back));
    EXPECT_EQ(back, GetParam().wide);
    EXPECT_EQ(wideName(GetParam().narrow), GetParam().wide);
}

// A surrogate pair becomes one four-byte character: D83C DFB5 is U+1F3B5, or F0 9F 8E B5. A lone
// half is legal in a Windows name though not in UTF-8, so it takes the three-byte pattern instead,
// D800 giving ED A0 80, and comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Names, NameConversionTest,
    ::testing::Values(NameCase{"Ascii", L"Album 1", "Album 1"},
                      NameCase{"Accents", L"Perch\u00E9 \u00C8", "Perch\xC3\xA9 \xC3\x88"},
                      NameCase{"OutsideTheCodePage", L"Dvo\u0159\u00E1k \u65E5", "Dvo\xC5\x99\xC3\xA1k \xE6\x97\xA5"},
                      NameCase{"BeyondTheFirstPlane", L"\xD83C\xDFB5 Hits", "\xF0\x9F\x8E\xB5 Hits"},
                      NameCase{"LoneHighSurrogate", L"a\xD800z", "a\xED\xA0\x80z"},
                      NameCase{"LoneLowSurrogate", L"a\xDC00z", "a\xED\xB0\x80z"},
                      NameCase{"HighSurrogateAtTheEnd", L"a\xDBFF", "a\xED\xAF\xBF"},
                      NameCase{"PairAfterLoneHalf", L"\xDC00\xD83C\xDFB5", "\xED\xB0\x80\xF0\x9F\x8E\xB5"},
                      NameCase{"Empty", L"", ""}),
    test::ByLabel());

struct BadText : test::LabelledCase {
    std::string text;
    std::wstring lenient;
};

class IllFormedTextTest : public ::testing::TestWithParam<BadText> {};

TEST_P(IllFormedTextTest, IsRefusedOrReplaced)
{
    std::wstring wide;
    EXPECT_FALSE(decodeName(GetParam().text, wide));
    EXPECT_EQ(wideName(GetParam().text), GetParam().lenient);
}

// The lenient form puts one U+FFFD for each bad byte, so F4 90 80 80, which would be 0x110000 and
// past the last code point, gives four. In the last row the first half decodes alone, but the
// second would complete a pair whose proper form is four bytes, so its three bytes are replaced.
INSTANTIATE_TEST_SUITE_P(
    Text, IllFormedTextTest,
    ::testing::Values(BadText{"Latin1Byte", "caf\xE9", L"caf\uFFFD"}, BadText{"Truncated", "ab\xC3", L"ab\uFFFD"},
                      BadText{"StrayContinuation", "a\x80z", L"a\uFFFDz"},
                      BadText{"Overlong", "\xC0\x80", L"\uFFFD\uFFFD"},
                      BadText{"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      BadText{"PairAsTwoCodePoints", "\xED\xA0\xBC\xED\xBE\xB5", L"\xD83C\uFFFD\uFFFD\uFFFD"}),
    test::ByLabel());

struct Tail : test::LabelledCase {
    std::string text;
    std::size_t complete;
};

class CompleteLengthTest : public ::testing::TestWithParam<Tail> {};

TEST_P(CompleteLengthTest, StopsBeforeAnUnfinishedCharacter)
{
    EXPECT_EQ(completeUtf8Length(GetParam().text), GetParam().complete);
}

// Only a tail that more bytes could complete is held back: E2 announces three bytes, so "x" E2 82
// counts 1. Bytes that can never become a character count as complete, or they would wait for
// ever.
INSTANTIATE_TEST_SUITE_P(Text, CompleteLengthTest,
                         ::testing::Values(Tail{"Empty", "", 0}, Tail{"Ascii", "abc", 3},
                                           Tail{"WholeTwoBytes", "pu\xC3\xB2", 4}, Tail{"HalfTwoBytes", "pu\xC3", 2},
                                           Tail{"TwoOfThree", "x\xE2\x82", 1}, Tail{"ThreeOfFour", "x\xF0\x9F\x8E", 1},
                                           Tail{"WholeFour", "\xF0\x9F\x8E\xB5", 4},
                                           Tail{"StrayContinuationIsPassedOn", "a\x80", 2},
                                           Tail{"BadLeadIsPassedOn", "a\xFF", 2}),
                         test::ByLabel());

TEST(Utf16OutputBufferTest, HandsOnWholeCharactersWhateverTheWrites)
{
    std::vector<std::wstring> handed;
    {
        Utf16OutputBuffer buffer([&](std::wstring_view text) {
            handed.emplace_back(text);
            return true;
        });
        std::ostream out(&buffer);
        const std::string text = "pu\xC3\xB2 \xE2\x82\xAC \xF0\x9F\x8E\xB5\n";
        // One byte at a time, flushed after each: every character is split somewhere.
        for (const char byte : text)
            out << byte << std::flush;
        // Nothing flushes this text. The closing brace destroys the stream and then the buffer,
        // which hands on the rest, so the checks must come after it.
        out << "fine\xE2\x82";
    }
    ASSERT_FALSE(handed.empty());
    std::wstring all;
    for (std::size_t i = 0; i + 1 < handed.size(); ++i) {
        EXPECT_EQ(handed[i].find(L'\uFFFD'), std::wstring::npos) << "a character was handed on in halves";
        all += handed[i];
    }
    // The text is nine UTF-16 units long, the note taking two of them.
    EXPECT_EQ(all.substr(0, 9), L"pu\u00F2 \u20AC \xD83C\xDFB5\n");
    EXPECT_EQ(handed.back(), L"fine\uFFFD\uFFFD")
        << "what is left goes out at the end, each byte of an unfinished character replaced";
}

TEST(Utf16OutputBufferTest, ReportsAFailedWrite)
{
    Utf16OutputBuffer buffer([](std::wstring_view) { return false; });
    std::ostream out(&buffer);
    // The flush forces the write, and the callback's false comes back as the stream's bad state.
    out << "text" << std::flush;
    EXPECT_TRUE(out.bad());
}

} // namespace
} // namespace brimsel::platform
