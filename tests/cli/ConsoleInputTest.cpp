// A Windows console's answers, read as UTF-16 and handed on as UTF-8: the accented answer of
// the replace question, the end of input a console types, and text split between reads.
#include "CaseLabel.h"
#include "cli/ConsoleFrontEnd.h"
#include "cli/Win32ConsoleInput.h"

#include <gtest/gtest.h>
#include <istream>
#include <optional>
#include <sstream>
#include <vector>

namespace brimsel::cli {
namespace {

// An input stream over the console reads `reads`, one per call, then the end of input.
class ConsoleReads {
public:
    explicit ConsoleReads(std::vector<std::wstring> reads)
        : reads_(std::move(reads)), buffer_([this](std::wstring& text) {
              if (next_ == reads_.size())
                  return false;
              text = reads_[next_++];
              return true;
          }),
          stream_(&buffer_)
    {
    }
    std::istream& stream() { return stream_; }

private:
    std::vector<std::wstring> reads_;
    std::size_t next_ = 0;
    Utf8InputBuffer buffer_;
    std::istream stream_;
};

struct ConsoleAnswerCase : test::LabelledCase {
    std::vector<std::wstring> reads;
    std::optional<MessageAnswer> answer;
    int prompts;
};

class ConsoleAnswerTest : public ::testing::TestWithParam<ConsoleAnswerCase> {};

TEST_P(ConsoleAnswerTest, IsReadAsTyped)
{
    ConsoleReads console(GetParam().reads);
    std::ostringstream err;
    EXPECT_EQ(readYesNo(console.stream(), err), GetParam().answer);
    std::size_t prompts = 0;
    for (std::size_t at = err.str().find("[S/n] "); at != std::string::npos; at = err.str().find("[S/n] ", at + 1))
        ++prompts;
    EXPECT_EQ(prompts, static_cast<std::size_t>(GetParam().prompts)) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ConsoleAnswerTest,
    ::testing::Values(ConsoleAnswerCase{"SiAccented", {L"s\u00EC\r\n"}, MessageAnswer::Yes, 1},
                      ConsoleAnswerCase{"SiAccentedCapitals", {L"S\u00CC\r\n"}, MessageAnswer::Yes, 1},
                      ConsoleAnswerCase{"OtherThenNo", {L"boh\r\n", L"n\r\n"}, MessageAnswer::No, 2},
                      // Ctrl+Z and Enter at the start of a line: the console's end of input.
                      ConsoleAnswerCase{"CtrlZ", {L"\x1A\r\n"}, std::nullopt, 1},
                      ConsoleAnswerCase{"OtherThenCtrlZ", {L"forse\r\n", L"\x1A\r\n"}, std::nullopt, 2},
                      ConsoleAnswerCase{"ConsoleClosed", {}, std::nullopt, 1}),
    test::ByLabel());

TEST(Utf8InputBufferTest, JoinsASurrogatePairSplitBetweenReads)
{
    ConsoleReads console({L"a\xD83D", L"\xDE00z\r\n"});
    std::string line;
    ASSERT_TRUE(std::getline(console.stream(), line));
    EXPECT_EQ(line, "a\xF0\x9F\x98\x80z\r");
}

TEST(Utf8InputBufferTest, ACtrlZInsideALineIsText)
{
    ConsoleReads console({L"a\x1A\r\n", L"\x1A"});
    std::string line;
    ASSERT_TRUE(std::getline(console.stream(), line));
    EXPECT_EQ(line, "a\x1A\r");
    EXPECT_FALSE(std::getline(console.stream(), line));
}

} // namespace
} // namespace brimsel::cli
