#include "forms/MessageLines.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

namespace brimsel::forms {
namespace {

std::vector<std::string> numbered(std::size_t count)
{
    std::vector<std::string> lines;
    for (std::size_t i = 1; i <= count; ++i)
        lines.push_back("riga " + std::to_string(i));
    return lines;
}

struct CountCase : test::LabelledCase {
    std::size_t lines;
    std::size_t shown; ///< of the lines themselves
    const char* more;  ///< the last line added; empty when all are shown
};

class LinesToAddTest : public ::testing::TestWithParam<CountCase> {};

// However much a build has to tell, the box keeps to MostAddedLines lines.
TEST_P(LinesToAddTest, KeepsTheBoxOnTheScreen)
{
    const std::vector<std::string> added = linesToAdd(numbered(GetParam().lines));
    const bool more = *GetParam().more != '\0';
    ASSERT_EQ(added.size(), GetParam().shown + (more ? 1 : 0));
    for (std::size_t i = 0; i < GetParam().shown; ++i)
        EXPECT_EQ(added[i], "riga " + std::to_string(i + 1));
    if (more) {
        EXPECT_EQ(added.back(), GetParam().more);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, LinesToAddTest,
                         ::testing::Values(CountCase{{"None"}, 0, 0, ""}, CountCase{{"All"}, 15, 15, ""},
                                           CountCase{{"OneTooMany"}, 16, 14, "\xE2\x80\xA6 e altri 2"},
                                           CountCase{{"TwoHundred"}, 200, 14, "\xE2\x80\xA6 e altri 186"}),
                         test::ByLabel());

// A name as long as 255 characters loses its middle, never inside a character; a long line of
// words stays whole, for the box breaks it at its spaces.
TEST(LinesToAddTest, ALongNameLosesItsMiddle)
{
    const std::string accented = "\xC3\xA8";
    std::string name;
    for (int i = 0; i < 200; ++i)
        name += accented;
    const std::string words = "0 album nuovi, 0 rimossi, 0 con un numero di CD diverso; il titolo "
                              "«Classici italiani» verrebbe tolto.";
    const std::vector<std::string> added =
        linesToAdd({"\"" + name + "\" sul lettore", std::string(60, 'x') + " " + std::string(61, 'y'), words});
    ASSERT_EQ(added.size(), 3u);
    // 29 characters on either side, the quotes among them.
    std::string side;
    for (int i = 0; i < 28; ++i)
        side += accented;
    EXPECT_EQ(added[0], "\"" + side + "\xE2\x80\xA6" + side + "\" sul lettore");
    EXPECT_EQ(added[1], std::string(60, 'x') + " " + std::string(29, 'y') + "\xE2\x80\xA6" + std::string(29, 'y'));
    EXPECT_EQ(added[2], words);
}

TEST(MessageLinesTest, LinesGoBelowTheTextAfterAnEmptyLine)
{
    EXPECT_EQ(withLines("Fatto.", {}), "Fatto.");
    EXPECT_EQ(withLines("Fatto.", {"uno", "due"}), "Fatto.\n\nuno\ndue");
    EXPECT_EQ(asSentence("nessuna differenza."), "Nessuna differenza.");
    EXPECT_EQ(asSentence("1 album nuovo."), "1 album nuovo.");
}

} // namespace
} // namespace brimsel::forms
