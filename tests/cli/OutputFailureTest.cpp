// Output that cannot be written is a failure: run in this process with a standard output, or a
// standard error, whose writes fail.
#include "CaseLabel.h"
#include "CliTest.h"
#include "FailingStream.h"

#include <gtest/gtest.h>

namespace brimsel {
namespace {

using test::FailingStream;
using test::FailsAt;

const std::string CannotWrite = "brimsel-index: impossibile scrivere sullo standard output\n";

class OutputFailureTest : public test::CliTest {
protected:
    OutputFailureTest() { dir.mkdir("Musica/Album/CD1"); }

    test::CliResult runWithFailingOut(const std::vector<std::string>& args, FailsAt failsAt)
    {
        std::istringstream in;
        FailingStream out(failsAt);
        std::ostringstream err;
        const cli::ExitCode code = cli::runIndexCli(args, fs, codec, cli::Console{in, out, err, false});
        return test::CliResult{static_cast<int>(code), {}, err.str()};
    }

    int runWithFailingErr(const std::vector<std::string>& args, FailsAt failsAt)
    {
        std::istringstream in;
        std::ostringstream out;
        FailingStream err(failsAt);
        return static_cast<int>(cli::runIndexCli(args, fs, codec, cli::Console{in, out, err, false}));
    }
};

struct FailedOutputCase : test::LabelledCase {
    /// "DIR" and "DIR2" stand for two collections without an index, "FILE" for an index.
    std::vector<std::string> args;
};

class StandardOutputFailureTest : public OutputFailureTest, public ::testing::WithParamInterface<FailedOutputCase> {
protected:
    std::vector<std::string> args()
    {
        std::vector<std::string> args = GetParam().args;
        for (std::string& arg : args)
            if (arg == "DIR")
                arg = music();
            else if (arg == "DIR2")
                arg = dir / "Due";
            else if (arg == "FILE")
                arg = dir / "Indice/ALBUMS.INF";
        return args;
    }
};

TEST_P(StandardOutputFailureTest, EndsWithOneLineOnStandardErrorAndStatusOne)
{
    dir.mkdir("Due/Album");
    dir.mkdir("Indice/Album");
    ASSERT_EQ(run({"--title", "Raccolta", dir / "Indice"}).exitCode, 0) << "an index to list";
    for (const FailsAt failsAt : {FailsAt::EveryWrite, FailsAt::Flush}) {
        const auto result = runWithFailingOut(args(), failsAt);
        EXPECT_EQ(result.exitCode, 1) << (failsAt == FailsAt::Flush ? "failing at the flush" : "failing at once");
        EXPECT_EQ(result.err, CannotWrite);
        test::removeTree(dir / "Musica/ALBUMS.INF");
        test::removeTree(dir / "Due/ALBUMS.INF");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Actions, StandardOutputFailureTest,
    ::testing::Values(FailedOutputCase{"List", {"--list", "FILE"}}, FailedOutputCase{"DryRun", {"--dry-run", "DIR"}},
                      FailedOutputCase{"Help", {"--help"}}, FailedOutputCase{"Version", {"--version"}},
                      FailedOutputCase{"Build", {"DIR"}}, FailedOutputCase{"SeveralDirectories", {"DIR", "DIR2"}}),
    test::ByLabel());

TEST_F(OutputFailureTest, TheIndexIsWrittenAllTheSame)
{
    const auto result = runWithFailingOut({"--title", "Raccolta", music()}, FailsAt::Flush);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, CannotWrite);
    EXPECT_EQ(index().size(), 520u);
}

TEST_F(OutputFailureTest, AFailingStandardErrorIsStatusOne)
{
    test::mkdirHidden(dir, "Musica/.nascosta");
    for (const FailsAt failsAt : {FailsAt::EveryWrite, FailsAt::Flush}) {
        // Written, but what was left out could not be told.
        EXPECT_EQ(runWithFailingErr({"--verbose", music()}, failsAt), 1);
        // Kept without a terminal, and the question could not be shown.
        EXPECT_EQ(runWithFailingErr({music()}, failsAt), 1);
        // A usage error that could not be told.
        EXPECT_EQ(runWithFailingErr({"-x"}, failsAt), 1);
    }
    // With nothing to tell on standard error, its failure changes nothing.
    for (const FailsAt failsAt : {FailsAt::EveryWrite, FailsAt::Flush})
        EXPECT_EQ(runWithFailingErr({"--dry-run", music()}, failsAt), 0);
}

} // namespace
} // namespace brimsel
