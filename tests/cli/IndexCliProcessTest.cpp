// brimsel-index run as a real process: its streams, texts and exit codes.
#include "RunProcess.h"
#include "TempDir.h"
#include "index/AlbumRecord.h"

#include <gtest/gtest.h>

namespace brimsel {
namespace {

using test::readFile;

const std::string Created = "Creazione del file ALBUMS.INF effettuata con successo.\n";
const std::string Replace = "File ALBUMS.INF esistente. Sostituirlo ?\n";
const std::string WrongDirectory = "Directory inserita incorretta\n";
const std::string Malformed = "ALBUMS.INF esistente: non è un indice valido: la dimensione non è un multiplo di 260 byte.\n";

class IndexCliTest : public ::testing::Test {
protected:
    test::ProcessResult run(const std::vector<std::string>& args, test::ProcessOptions options = {})
    {
        return test::runProcess(BRIMSEL_INDEX_EXE, args, options);
    }
    std::string index(std::string_view folder = "Musica") const { return readFile(dir / (std::string(folder) + "/ALBUMS.INF")); }

    test::TempDir dir;
};

TEST_F(IndexCliTest, WritesTheIndexAndSaysSoOnStandardOutput)
{
    dir.mkdir("Musica/Album/CD1");
    const auto result = run({"--title", "Raccolta", dir / "Musica"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, Created);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(index().size(), 520u);

    const auto listed = run({"--list", dir / "Musica/ALBUMS.INF"});
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_EQ(listed.out, "Titolo: Raccolta\n 1  Album\n");
}

TEST_F(IndexCliTest, ExistingIndexIsKeptWithoutATerminalOrOnNo)
{
    dir.mkdir("Musica/Nuovo");
    dir.write("Musica/ALBUMS.INF", std::string(260, '\0'));

    for (const std::vector<std::string>& args : {std::vector<std::string>{dir / "Musica"},
                                                 std::vector<std::string>{"--no", dir / "Musica"}}) {
        const auto result = run(args);
        EXPECT_EQ(result.exitCode, 3);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, Replace);
        EXPECT_EQ(index(), std::string(260, '\0'));
    }

    const auto replaced = run({"--yes", dir / "Musica"});
    EXPECT_EQ(replaced.exitCode, 0);
    EXPECT_EQ(replaced.err, "ALBUMS.INF esistente: 1 album nuovo, 0 rimossi, 0 con un numero di CD diverso.\n" + Replace)
        << "the change, then the question, still shown with its answer given";
    EXPECT_EQ(replaced.out, Created);
    EXPECT_EQ(index().size(), 520u);
}

TEST_F(IndexCliTest, EachDirectoryInTurnWithOneTable)
{
    dir.mkdir("Uno/Alfabeto");
    dir.mkdir("Due/Alfa");
    dir.write("Tre/ALBUMS.INF", "vecchio");

    const auto result = run({"--no", dir / "Uno", dir / "Due", dir / "Tre"});
    EXPECT_EQ(result.exitCode, 3) << "one index kept, none failed";
    EXPECT_EQ(result.out, Created + Created);
    EXPECT_EQ(result.err, Replace);
    // The second build stored "Alfa" over the slot that held "Alfabeto".
    EXPECT_EQ(index("Due").substr(260, 9), std::string("\x04" "Alfabeto", 9));

    const auto failed = run({"--no", dir / "Manca", dir / "Tre"});
    EXPECT_EQ(failed.exitCode, 1) << "a failure outweighs a kept index";
    EXPECT_EQ(failed.err, WrongDirectory + Replace);
}

TEST_F(IndexCliTest, ARelativeDirectoryIsTakenFromTheWorkingFolder)
{
    dir.mkdir("Musica/Album");
    test::ProcessOptions options;
    options.workingFolder = dir.path();
    EXPECT_EQ(run({"Musica"}, options).exitCode, 0);
    EXPECT_EQ(index().size(), 520u);
}

TEST_F(IndexCliTest, AFailedWriteIsTheStandardErrorReport)
{
    for (int i = 0; i < 10; ++i)
        dir.mkdir("Musica/Album " + std::to_string(i));
    dir.write("Musica/ALBUMS.INF", "vecchio");
    test::ProcessOptions options;
    options.fileSizeLimit = 1000;
    const auto result = run({"--yes", dir / "Musica"}, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, Malformed + Replace + "Disk full.\n");
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(index(), "vecchio");
    EXPECT_EQ(test::listNames(dir / "Musica").find(".ALBUMS"), std::string::npos);
}

TEST_F(IndexCliTest, TooManyAlbumsIsAnError)
{
    for (int i = 0; i < 200; ++i)
        dir.mkdir("Musica/A" + std::to_string(i));
    const auto result = run({dir / "Musica"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Troppi album nella directory: ALBUMS.INF può contenerne al massimo 199.\n");
    EXPECT_EQ(index(), "");
}

struct UsageCase {
    const char* label;
    std::vector<std::string> args;
    const char* problem;
};
void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.label; }

class UsageTest : public IndexCliTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(UsageTest, ExitsWithTwoAndAHint)
{
    const auto result = run(GetParam().args);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, std::string("brimsel-index: ") + GetParam().problem
                              + "\nUsare 'brimsel-index --help' per maggiori informazioni.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Errors, UsageTest,
    ::testing::Values(UsageCase{"YesAndNo", {"--yes", "--no", "d"}, "--yes e --no non possono essere usati insieme"},
                      UsageCase{"LongTitle", {"--title", std::string(61, 't'), "d"}, "il titolo supera i 60 caratteri"},
                      UsageCase{"NoDirectory", {}, "manca la DIRECTORY"},
                      UsageCase{"Unknown", {"-x", "d"}, "opzione sconosciuta: -x"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(IndexCliTest, HelpAndVersion)
{
    const auto help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Uso: brimsel-index [--title TESTO] [--yes | --no] [--verbose] DIRECTORY...\n", 0), 0u);
    const auto version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "brimsel-index 1.1.0\n");
}

struct ListCase {
    const char* label;
    std::string contents;
    const char* reason;
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.label; }

class MalformedListTest : public IndexCliTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(MalformedListTest, IsRefusedWithItsReason)
{
    const std::string file = dir.write("ALBUMS.INF", GetParam().contents);
    const auto result = run({"--list", file});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, file + ": non è un file ALBUMS.INF valido: " + GetParam().reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedListTest,
    ::testing::Values(ListCase{"Empty", "", "il file è vuoto"},
                      ListCase{"PartialRecord", std::string(300, '\0'), "la dimensione non è un multiplo di 260 byte"},
                      ListCase{"TooLarge", std::string(52260, '\0'), "il file supera 52000 byte"},
                      ListCase{"TitleCount", std::string(256, '\0') + std::string("\x02\0\0\0", 4),
                               "il record del titolo non ha il valore 0 o 1"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(IndexCliTest, ListShowsNamesAsUtf8AndReportsUnreadableFiles)
{
    TAlbumRecord title;
    TAlbumRecord album;
    album.storeName("Caff\xE8 \x80");
    album.setCount(2);
    const std::string file = dir.write("ALBUMS.INF", std::string(title.bytes()) + std::string(album.bytes()));
    EXPECT_EQ(run({"--list", file}).out, "Titolo: (nessuno)\n 2  Caffè €\n");

    const auto missing = run({"--list", dir / "manca"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, dir / "manca" + ": impossibile leggere il file\n");
}

} // namespace
} // namespace brimsel

namespace brimsel {
namespace {

struct TerminalCase {
    const char* label;
    const char* typed;
    int exitCode;
    bool replaced;
};
void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.label; }

class TerminalQuestionTest : public IndexCliTest, public ::testing::WithParamInterface<TerminalCase> {};

TEST_P(TerminalQuestionTest, IsAskedOnTheTerminal)
{
    dir.mkdir("Musica/Album");
    dir.write("Musica/ALBUMS.INF", "vecchio");
    const auto result = test::runOnTerminal(BRIMSEL_INDEX_EXE, {dir / "Musica"}, "[Y/n] ", GetParam().typed);
    EXPECT_EQ(result.exitCode, GetParam().exitCode) << result.out;
    EXPECT_EQ(result.out.rfind("ALBUMS.INF esistente: non è un indice valido: la dimensione non è un multiplo di 260 "
                               "byte.\r\nFile ALBUMS.INF esistente. Sostituirlo ?\r\n[Y/n] ",
                               0),
              0u)
        << result.out;
    EXPECT_EQ(index() != "vecchio", GetParam().replaced);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TerminalQuestionTest,
    ::testing::Values(TerminalCase{"Enter", "\n", 0, true}, TerminalCase{"Yes", "yes\n", 0, true},
                      TerminalCase{"No", "N\n", 3, false}, TerminalCase{"EndOfInput", "\x04", 3, false}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace brimsel
