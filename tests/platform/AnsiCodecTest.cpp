/*
 * Converts text between UTF-8 and the Windows-1252 code page in both directions and compares the
 * bytes exactly.
 */
#include "platform/AnsiCodec.h"
#include "OpenCodec.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

namespace brimsel::platform {
namespace {

struct Conversion : test::LabelledCase {
    std::string text;
    std::string ansi;
};

class AnsiCodecTest : public ::testing::TestWithParam<Conversion> {
protected:
    // A new fixture is built for each case, so no conversion state passes from one case to the
    // next.
    AnsiCodec codec = brimsel::test::openCodec();
};

TEST_P(AnsiCodecTest, ToTheCodePage)
{
    EXPECT_EQ(codec.toAnsi(GetParam().text), GetParam().ansi);
}

// The flag case holds U+1F3F4, U+E0067 and U+E007F before the z and U+E0000 after it, hence three
// question marks, z and one more. Bytes that form no UTF-8 character pass through unchanged
// instead of becoming question marks.
INSTANTIATE_TEST_SUITE_P(
    Windows1252, AnsiCodecTest,
    ::testing::Values(Conversion{"Ascii", "Album 1", "Album 1"},
                      Conversion{"Accents", "Perch\xC3\xA9 \xC3\x88", "Perch\xE9 \xC8"},
                      Conversion{"EuroAndQuotes", "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D", "\x80 \x93x\x94"},
                      Conversion{"MissingCharactersBecomeOneQuestionMarkEach", "a\xE6\x97\xA5\xF0\x9F\x8E\xB5z",
                                 "a??z"},
                      // A flag's tag characters (U+E0000 to U+E007F), which iconv would drop.
                      Conversion{"TagCharactersBecomeOneQuestionMarkEach",
                                 "a\xF0\x9F\x8F\xB4\xF3\xA0\x81\xA7\xF3\xA0\x81\xBFz\xF3\xA0\x80\x80", "a???z?"},
                      Conversion{"InvalidUtf8KeptAsItIs", "caf\xE9", "caf\xE9"},
                      Conversion{"TruncatedSequenceKept", "ab\xC3", "ab\xC3"}, Conversion{"Empty", "", ""}),
    test::ByLabel());

TEST(AnsiCodecBackTest, ToUtf8ForTheTerminal)
{
    const AnsiCodec codec = brimsel::test::openCodec();
    EXPECT_EQ(codec.toUtf8("Perch\xE9 \x80"), "Perch\xC3\xA9 \xE2\x82\xAC");
    // Byte 0x81 has no character in this code page, so it turns into a question mark and the text
    // around it survives.
    EXPECT_EQ(codec.toUtf8(std::string("a\x81z")), "a?z") << "a byte the code page leaves undefined";
}

} // namespace
} // namespace brimsel::platform
