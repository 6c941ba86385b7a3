/*
 * Checks how parseOptions turns a list of arguments into either an Options value or an error text.
 * Every test goes through one helper, which empties the error string first so that it can be
 * reused from call to call. Accepted command lines are judged by the fields they set, rejected
 * ones by the error text alone.
 */
#include "cli/Options.h"

#include "cli/CliTexts.h"

#include <gtest/gtest.h>

namespace brimsel::cli {
namespace {

Options parse(std::vector<std::string> args, std::string& error)
{
    error.clear();
    return parseOptions(args, error);
}

TEST(OptionsTest, BuildWithTitleAndAnswer)
{
    std::string error;
    const Options options = parse({"--title", "Raccolta", "--yes", "a", "b"}, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(options.action, Action::Build);
    EXPECT_TRUE(options.hasTitle);
    EXPECT_EQ(options.title, "Raccolta");
    EXPECT_EQ(options.replace, ReplaceAnswer::Yes);
    EXPECT_EQ(options.directories, (std::vector<std::string>{"a", "b"}));

    // The equals sign attaches an empty value to the title, so "--" is not taken as that value. It
    // ends the options instead, which leaves the replace answer at Ask.
    const Options plain = parse({"--title=", "--", "--no"}, error);
    EXPECT_EQ(error, "");
    EXPECT_TRUE(plain.hasTitle) << "an empty title still sets the flag";
    EXPECT_EQ(plain.replace, ReplaceAnswer::Ask);
    EXPECT_EQ(plain.directories, std::vector<std::string>{"--no"}) << "after -- everything is a directory";
}

struct UsageCase {
    std::vector<std::string> args;
    std::string error;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of UsageCase; a
// failing case is then shown by its message instead of its raw bytes.
void PrintTo(const UsageCase& c, std::ostream* os)
{
    *os << c.error;
}

class UsageErrorTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrorTest, IsReported)
{
    std::string error;
    parse(GetParam().args, error);
    EXPECT_EQ(error, GetParam().error);
}

// Messages about one option end with its name. --list needs exactly one file and nothing else, so
// none, two, or one with --yes all give the same text.
INSTANTIATE_TEST_SUITE_P(Cases, UsageErrorTest,
                         ::testing::Values(UsageCase{{}, std::string(texts::NoDirectory)},
                                           UsageCase{{"--yes", "--no", "d"}, std::string(texts::YesAndNo)},
                                           UsageCase{{"--title"}, std::string(texts::MissingValue) + "--title"},
                                           UsageCase{{"--bogus", "d"}, std::string(texts::UnknownOption) + "--bogus"},
                                           UsageCase{{"--list"}, std::string(texts::ListTakesOneFile)},
                                           UsageCase{{"--list", "a", "b"}, std::string(texts::ListTakesOneFile)},
                                           UsageCase{{"--list", "a", "--yes"}, std::string(texts::ListTakesOneFile)}));

TEST(OptionsTest, HelpAndVersionWinOverEverythingAfterThem)
{
    std::string error;
    // The unknown option after --help would be an error in a build, but here it does not change
    // the action.
    EXPECT_EQ(parse({"--help", "--bogus"}, error).action, Action::Help);
    EXPECT_EQ(parse({"--version"}, error).action, Action::Version);
    EXPECT_EQ(parse({"--list", "ALBUMS.INF"}, error).action, Action::List);
}

} // namespace
} // namespace brimsel::cli
