// brimsel-index's usage errors, help and version, run in this process.
#include "CaseLabel.h"
#include "CliTest.h"

#include <gtest/gtest.h>

namespace brimsel {
namespace {

class CommandLineTest : public test::CliTest {};

// `args` leaves out the program name, and `problem` is only the text between the program's prefix
// and the closing hint. The label belongs to the base, so it comes first in each initialiser.
struct UsageCase : test::LabelledCase {
    std::vector<std::string> args;
    const char* problem;
};

class UsageTest : public CommandLineTest, public ::testing::WithParamInterface<UsageCase> {};

// Standard error is compared whole, so an extra line or a second reported problem fails the case
// as surely as a wrong message does.
TEST_P(UsageTest, ExitsWithTwoAndAHint)
{
    const auto result = run(GetParam().args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              std::string("brimsel-index: ") + GetParam().problem
                  + "\nUsare 'brimsel-index --help' per maggiori informazioni.\n");
}

// The title of 61 letters is one over the limit of 60. CheckWithDryRun puts --dry-run first and
// still expects the message about --check, so the order of the two options must not decide which
// one is reported.
INSTANTIATE_TEST_SUITE_P(
    Errors, UsageTest,
    ::testing::Values(
        UsageCase{"YesAndNo", {"--yes", "--no", "d"}, "--yes e --no non possono essere usati insieme"},
        UsageCase{"LongTitle", {"--title", std::string(61, 't'), "d"}, "il titolo supera i 60 caratteri"},
        UsageCase{"NoDirectory", {}, "manca la DIRECTORY"},
        UsageCase{"Unknown", {"-x", "d"}, "opzione sconosciuta: -x"},
        // A dry run asks nothing, so an answer given for it is a mistake.
        UsageCase{"DryRunWithYes", {"--dry-run", "--yes", "d"}, "--dry-run non chiede nulla: --yes e --no non servono"},
        // A check writes and asks nothing either.
        UsageCase{"CheckWithNo",
                  {"--check", "--no", "d"},
                  "--check non scrive e non chiede nulla: --yes, --no e --dry-run non servono"},
        UsageCase{"CheckWithDryRun",
                  {"--dry-run", "--check", "d"},
                  "--check non scrive e non chiede nulla: --yes, --no e --dry-run non servono"}),
    test::ByLabel());

TEST_F(CommandLineTest, HelpAndVersion)
{
    const auto help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // rfind from position 0 can match only at the very start, so this pins the usage line and
    // leaves the rest of the help free to change. The version text below is compared whole and
    // must follow each new version number.
    EXPECT_EQ(help.out.rfind("Uso: brimsel-index [--title TESTO] [--yes | --no] [--verbose] DIRECTORY...\n", 0), 0u);
    const auto version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "brimsel-index 1.1.0\n");
}

} // namespace
} // namespace brimsel
