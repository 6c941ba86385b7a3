// brimsel-index run as a real process, for what only a process shows: that the program's
// streams and exit status are those runIndexCli gives, the question on a terminal, a write cut
// short by the file size limit, a standard output on a full device, and a relative DIRECTORY
// taken from the working folder. Every other case runs in this process (IndexCliTest,
// DryRunTest, ListTest, UsageTest, OutputFailureTest, ...).
#include "CaseLabel.h"
#include "CliTest.h"
#include "ExpectedLines.h"
#include "RunProcess.h"
#include "TempDir.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace brimsel {
namespace {

using namespace test::lines;

using test::readFile;

class IndexCliProcessTest : public ::testing::Test {
protected:
    test::ProcessResult run(const std::vector<std::string>& args, test::ProcessOptions options = {})
    {
        return test::runProcess(BRIMSEL_INDEX_EXE, args, options);
    }
    std::string index() const { return readFile(dir / "Musica/ALBUMS.INF"); }

    test::TempDir dir;
};

// --- The program passes on what runIndexCli gives ------------------------------------------------

struct ProgramCase : test::LabelledCase {
    std::vector<std::string> options;
    const char* folder; ///< the DIRECTORY, inside the temporary folder
    int exitCode;
    std::string out;
    std::string err;
};

class ProgramStreamsTest : public IndexCliProcessTest, public ::testing::WithParamInterface<ProgramCase> {
protected:
    // A collection to build, and one that already has an index.
    static void prepare(const test::TempDir& folder)
    {
        folder.mkdir("Musica/Album/CD1");
        folder.mkdir("Tenuta/Nuovo");
        folder.write("Tenuta/ALBUMS.INF", std::string(260, '\0'));
    }
};

TEST_P(ProgramStreamsTest, AreThoseOfTheRunInThisProcess)
{
    const ProgramCase& c = GetParam();
    prepare(dir);
    std::vector<std::string> args = c.options;
    args.push_back(dir / c.folder);
    const test::ProcessResult program = run(args);
    EXPECT_EQ(program.exitCode, c.exitCode);
    EXPECT_EQ(program.out, c.out);
    EXPECT_EQ(program.err, c.err);

    // The same run in this process, on a copy of the collection.
    const test::TempDir twin;
    prepare(twin);
    args.back() = twin / c.folder;
    platform::NativeFileSystem fs;
    const test::CliResult inProcess = test::runCli(args, fs, test::openCodec());
    EXPECT_EQ(program.exitCode, inProcess.exitCode);
    EXPECT_EQ(program.out, inProcess.out);
    EXPECT_EQ(program.err, inProcess.err);
    EXPECT_EQ(readFile(dir / (std::string(c.folder) + "/ALBUMS.INF")),
              readFile(twin / (std::string(c.folder) + "/ALBUMS.INF")));
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ProgramStreamsTest,
    ::testing::Values(ProgramCase{"Written", {"--title", "Raccolta"}, "Musica", 0, Created, ""},
                      // Standard input is no terminal here, so the existing index is kept.
                      ProgramCase{"KeptWithoutATerminal", {}, "Tenuta", 3, "", OneNewAlbum + Replace + Kept},
                      ProgramCase{"UsageError",
                                  {"-x"},
                                  "Musica",
                                  2,
                                  "",
                                  "brimsel-index: opzione sconosciuta: -x\n"
                                  "Usare 'brimsel-index --help' per maggiori informazioni.\n"}),
    test::ByLabel());

// --- What only a process shows -------------------------------------------------------------------

TEST_F(IndexCliProcessTest, ARelativeDirectoryIsTakenFromTheWorkingFolder)
{
    dir.mkdir("Musica/Album");
    test::ProcessOptions options;
    options.workingFolder = dir.path();
    EXPECT_EQ(run({"Musica"}, options).exitCode, 0);
    EXPECT_EQ(index().size(), 520u);
}

TEST_F(IndexCliProcessTest, AFailedWriteIsTheStandardErrorReport)
{
    for (int i = 0; i < 10; ++i)
        dir.mkdir("Musica/Album " + std::to_string(i));
    dir.write("Musica/ALBUMS.INF", "vecchio");
    test::ProcessOptions options;
    options.fileSizeLimit = 1000;
    const auto result = run({"--yes", dir / "Musica"}, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, NotAnIndex + ReplaceYes + "Disk full.\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(index(), "vecchio");
    EXPECT_EQ(test::listNames(dir / "Musica").find(".ALBUMS"), std::string::npos);
}

// The system takes what goes to /dev/full into its buffer and fails only when it is flushed.
struct FullDeviceCase : test::LabelledCase {
    std::vector<std::string> args; ///< followed by the collection
};

class FullDeviceTest : public IndexCliProcessTest, public ::testing::WithParamInterface<FullDeviceCase> {};

TEST_P(FullDeviceTest, AStandardOutputOnAFullDeviceIsAFailure)
{
    dir.mkdir("Musica/Album");
    test::ProcessOptions options;
    options.outputFile = "/dev/full";
    std::vector<std::string> args = GetParam().args;
    args.push_back(dir / "Musica");
    const auto result = run(args, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "brimsel-index: impossibile scrivere sullo standard output\n");
}

INSTANTIATE_TEST_SUITE_P(Runs, FullDeviceTest,
                         ::testing::Values(FullDeviceCase{"Help", {"--help"}}, FullDeviceCase{"Build", {}}),
                         test::ByLabel());

// `brimsel-index … | head` where the reader has gone: the same failure, not death by SIGPIPE.
TEST_F(IndexCliProcessTest, AClosedPipeOnStandardOutputIsAFailure)
{
    dir.mkdir("Musica/Album");
    test::ProcessOptions options;
    options.outputToClosedPipe = true;
    for (const char* option : {"--dry-run", "--yes"}) {
        const auto result = run({option, dir / "Musica"}, options);
        EXPECT_EQ(result.exitCode, 1) << option;
        EXPECT_EQ(result.err, "brimsel-index: impossibile scrivere sullo standard output\n") << option;
    }
    EXPECT_EQ(index().size(), 2 * 260u) << "the index is written all the same";
}

struct TerminalCase : test::LabelledCase {
    const char* typed;
    int exitCode;
    bool replaced;
    const char* ending; ///< the last line the terminal shows
};

class TerminalQuestionTest : public IndexCliProcessTest, public ::testing::WithParamInterface<TerminalCase> {};

TEST_P(TerminalQuestionTest, IsAskedOnTheTerminal)
{
    dir.mkdir("Musica/Album");
    dir.write("Musica/ALBUMS.INF", "vecchio");
    const auto result = test::runOnTerminal(BRIMSEL_INDEX_EXE, {dir / "Musica"}, "[S/n] ", GetParam().typed);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.out;
    EXPECT_EQ(result.out.rfind("ALBUMS.INF esistente: non è un indice valido: la dimensione non è un multiplo di 260 "
                               "byte.\r\nFile ALBUMS.INF esistente. Sostituirlo ?\r\n[S/n] ",
                               0),
              0u)
        << result.out;
    const std::string ending = std::string(GetParam().ending) + "\r\n";
    EXPECT_EQ(result.out.substr(result.out.size() - std::min(result.out.size(), ending.size())), ending) << result.out;
    EXPECT_EQ(index() != "vecchio", GetParam().replaced);
}

// The terminal echoes what is typed; an end of input (Ctrl+D) leaves the prompt's line open, so
// the line that says the index was kept starts a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Answers, TerminalQuestionTest,
    ::testing::Values(TerminalCase{"Enter", "\n", 0, true, "Creazione del file ALBUMS.INF effettuata con successo."},
                      TerminalCase{"Yes", "yes\n", 0, true, "Creazione del file ALBUMS.INF effettuata con successo."},
                      TerminalCase{"SiAccented", "s\xC3\xAC\n", 0, true,
                                   "Creazione del file ALBUMS.INF effettuata con successo."},
                      TerminalCase{"No", "N\n", 3, false, "[S/n] N"},
                      TerminalCase{"EndOfInput", "\x04", 3, false,
                                   "[S/n] \r\nALBUMS.INF esistente mantenuto perché l'ingresso è finito senza una "
                                   "risposta."}),
    test::ByLabel());

} // namespace
} // namespace brimsel
