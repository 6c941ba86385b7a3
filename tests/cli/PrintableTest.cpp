// How a name from outside is shown on the console: escaped as `ls --escape` shows it.
#include "cli/Printable.h"
#include "CaseLabel.h"

#include <gtest/gtest.h>

namespace brimsel {
namespace {

// The label from the base comes first in each initializer, then the bytes given and the bytes
// expected.
struct PrintableCase : test::LabelledCase {
    std::string text;
    // Control characters with a C letter use it; other escaped bytes become three octal digits, so
    // 1B, which is 27, gives 033.
    std::string shown;
};

class PrintableTest : public ::testing::TestWithParam<PrintableCase> {};

TEST_P(PrintableTest, ShowsTheTextEscaped)
{
    EXPECT_EQ(cli::printable(GetParam().text), GetParam().shown);
}

#ifdef _WIN32
// A backslash separates a Windows path's folders, and no name holds one.
const std::string Backslash = "\\";
#else
// Elsewhere a backslash in a name is doubled, so a name that spells out \033 cannot be confused
// with an escaped control byte.
const std::string Backslash = "\\\\";
#endif

// Valid UTF-8 passes unchanged unless it encodes a control: C2 9B is U+009B and both its bytes are
// escaped, while C2 A0 lies just past that range and stays. Malformed input is escaped byte by
// byte, and text after it survives, as the A after E2 82 does. C0 9B is an overlong form of 1B,
// and F4 90 80 80 would be U+110000, one past the last code point. Some literals are split because
// a hex escape would swallow a following b, A or 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableTest,
    ::testing::Values(PrintableCase{"Plain", "Paolo Conte - Azzurro", "Paolo Conte - Azzurro"},
                      PrintableCase{"Empty", "", ""},
                      PrintableCase{"AccentsEuroAndCjk", "Caff\xC3\xA8 \xE2\x82\xAC \xE6\x97\xA5\xE6\x9C\xAC",
                                    "Caff\xC3\xA8 \xE2\x82\xAC \xE6\x97\xA5\xE6\x9C\xAC"},
                      PrintableCase{"FourByteCharacter", "\xF0\x9F\x8E\xB5", "\xF0\x9F\x8E\xB5"},
                      PrintableCase{"NoBreakSpaceIsNoControl",
                                    "a\xC2\xA0"
                                    "b",
                                    "a\xC2\xA0"
                                    "b"},
                      PrintableCase{"CEscapes", "\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
                      PrintableCase{"Backslash", "a\\033", "a" + Backslash + "033"},
                      PrintableCase{"Escape", "\x1B]0;titolo\a", "\\033]0;titolo\\a"},
                      PrintableCase{"OtherControls", std::string("\0\x01\x1F\x7F", 4), "\\000\\001\\037\\177"},
                      PrintableCase{"C1ControlsInUtf8",
                                    "a\xC2\x9B"
                                    "b\xC2\x80\xC2\x9F",
                                    "a\\302\\233b\\302\\200\\302\\237"},
                      PrintableCase{"Latin1Byte", "caf\xE9", "caf\\351"},
                      PrintableCase{"LoneCsiByte",
                                    "\x9B"
                                    "2J",
                                    "\\2332J"},
                      PrintableCase{"CutSequence",
                                    "\xE2\x82"
                                    "A",
                                    "\\342\\202A"},
                      PrintableCase{"SequenceCutAtTheEnd", "x\xF0\x9F\x8E", "x\\360\\237\\216"},
                      PrintableCase{"OverlongEscape", "\xC0\x9B", "\\300\\233"},
                      PrintableCase{"OverlongThreeBytes", "\xE0\x80\x9B", "\\340\\200\\233"},
                      PrintableCase{"Surrogate", "\xED\xA0\x80", "\\355\\240\\200"},
                      PrintableCase{"PastTheLastCharacter", "\xF4\x90\x80\x80", "\\364\\220\\200\\200"},
                      PrintableCase{"NeverInUtf8", "\xFE\xFF", "\\376\\377"}),
    test::ByLabel());

} // namespace
} // namespace brimsel
