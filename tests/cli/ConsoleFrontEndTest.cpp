#include "cli/ConsoleFrontEnd.h"
#include "cli/DirectoryStreams.h"

#include "OpenCodec.h"
#include "platform/AnsiCodec.h"

#include <gtest/gtest.h>
#include <sstream>

namespace brimsel::cli {
namespace {

struct AnswerCase {
    const char* typed;
    MessageAnswer answer;
    int prompts;
};
void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << '"' << c.typed << '"';
}

class ReadYesNoTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ReadYesNoTest, Answers)
{
    std::istringstream in(GetParam().typed);
    std::ostringstream err;
    EXPECT_EQ(readYesNo(in, err), GetParam().answer);
    std::string expectedPrompts;
    for (int i = 0; i < GetParam().prompts; ++i)
        expectedPrompts += "[Y/n] ";
    EXPECT_EQ(err.str(), expectedPrompts);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ReadYesNoTest,
    ::testing::Values(AnswerCase{"y\n", MessageAnswer::Yes, 1}, AnswerCase{"YES\n", MessageAnswer::Yes, 1},
                      AnswerCase{"n\n", MessageAnswer::No, 1}, AnswerCase{"No\r\n", MessageAnswer::No, 1},
                      AnswerCase{"\n", MessageAnswer::Yes, 1}, AnswerCase{"", MessageAnswer::No, 1},
                      AnswerCase{"forse\nsi\nn\n", MessageAnswer::No, 3}, AnswerCase{"boh\n", MessageAnswer::No, 2}));

TEST(ConsoleFrontEndTest, SuccessGoesToStandardOutputAndTheRestToStandardError)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    DirectoryStreams streams(out, err, false);
    const platform::AnsiCodec codec = test::openCodec();
    ConsoleFrontEnd frontEnd(ReplaceAnswer::No, false, codec, in, streams);
    EXPECT_EQ(frontEnd.showMessage("fatto", MessageKind::Information, MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_EQ(frontEnd.showMessage("errore", MessageKind::Error, MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_EQ(frontEnd.showMessage("sostituire?", MessageKind::Warning, MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(out.str(), "fatto\n");
    EXPECT_EQ(err.str(), "errore\nsostituire?\n");
}

} // namespace
} // namespace brimsel::cli
