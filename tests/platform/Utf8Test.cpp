// UTF-8 as the program takes it: well formed, or not at all.
#include "platform/Utf8.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

namespace brimsel::platform::utf8 {
namespace {

struct Utf8Case : test::LabelledCase {
    std::string text;
    bool utf8;
};

class WellFormedTest : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(WellFormedTest, TakesOnlyWellFormedSequences)
{
    EXPECT_EQ(isWellFormed(GetParam().text), GetParam().utf8);
}

// The rejected rows each break one rule. E9 and C3 open sequences whose following bytes are
// absent, C0 AF spells "/" in two bytes instead of one, ED A0 80 would be U+D800, and F4 90 80 80
// would be U+110000, one past the last code point, U+10FFFF.
INSTANTIATE_TEST_SUITE_P(
    Texts, WellFormedTest,
    ::testing::Values(Utf8Case{{"Ascii"}, "Musica", true}, Utf8Case{{"Latin1InUtf8"}, "Caf\xC3\xA9", true},
                      Utf8Case{{"FourBytes"}, "\xF0\x9F\x8E\xB5", true}, Utf8Case{{"Latin1Byte"}, "Caf\xE9", false},
                      Utf8Case{{"CutShort"}, "Caf\xC3", false}, Utf8Case{{"Overlong"}, "\xC0\xAF", false},
                      Utf8Case{{"Surrogate"}, "\xED\xA0\x80", false},
                      Utf8Case{{"AboveUnicode"}, "\xF4\x90\x80\x80", false}),
    test::ByLabel());

} // namespace
} // namespace brimsel::platform::utf8
