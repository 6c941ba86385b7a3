// brimsel-index builds, run in this process on real folders: the streams, the exit status and
// the index written.
#include "CaseLabel.h"
#include "CliTest.h"
#include "ExpectedLines.h"
#include "index/AlbumRecord.h"

#include <gtest/gtest.h>

namespace brimsel {
namespace {

using namespace test::lines;

class IndexCliTest : public test::CliTest {};

TEST_F(IndexCliTest, WritesTheIndexAndSaysSoOnStandardOutput)
{
    dir.mkdir("Musica/Album/CD1");
    const auto result = run({"--title", "Raccolta", music()});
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

    // What replacing would change comes first, whoever answers. Without a terminal, a line
    // after the question tells why the index stayed; --no answers on the question's line.
    for (const auto& [args, err] : {std::pair{std::vector<std::string>{music()}, OneNewAlbum + Replace + Kept},
                                    std::pair{std::vector<std::string>{"--no", music()}, OneNewAlbum + ReplaceNo}}) {
        const auto result = run(args);
        EXPECT_EQ(result.exitCode, 3);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, err);
        EXPECT_EQ(index(), std::string(260, '\0'));
    }

    const auto replaced = run({"--yes", music()});
    EXPECT_EQ(replaced.exitCode, 0);
    EXPECT_EQ(replaced.err, OneNewAlbum + ReplaceYes) << "the change, then the question with the answer given";
    EXPECT_EQ(replaced.out, Created);
    EXPECT_EQ(index().size(), 520u);
}

// A rebuild that forgets the title says so before the question, and one that changes nothing
// says that too.
TEST_F(IndexCliTest, TheLineBeforeTheQuestionTellsOfTheTitle)
{
    dir.mkdir("Musica/Alfa/CD1");
    ASSERT_EQ(run({"--title", "Classici italiani", music()}).exitCode, 0);

    const auto untitled = run({"--no", music()});
    EXPECT_EQ(untitled.exitCode, 3);
    EXPECT_EQ(untitled.err,
              "ALBUMS.INF esistente: 0 album nuovi, 0 rimossi, 0 con un numero di CD diverso; il "
              "titolo «Classici italiani» verrebbe tolto.\n"
                  + ReplaceNo);

    const auto same = run({"--no", "--title", "Classici italiani", music()});
    EXPECT_EQ(same.err, "ALBUMS.INF esistente: nessuna differenza.\n" + ReplaceNo);
}

TEST_F(IndexCliTest, OnATerminalTheAnswerNoKeepsTheIndexWithoutAWord)
{
    dir.mkdir("Musica/Album");
    dir.write("Musica/ALBUMS.INF", std::string(260, '\0'));
    std::istringstream in("n\n");
    std::ostringstream out;
    std::ostringstream err;
    const cli::ExitCode code = cli::runIndexCli({music()}, fs, codec, cli::Console{in, out, err, true});
    EXPECT_EQ(code, cli::ExitCode::Kept);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), OneNewAlbum + Replace + Prompt);
    EXPECT_EQ(index(), std::string(260, '\0'));
}

// Answers typed on the terminal, in Italian or English: each replaces the index or keeps it;
// anything else brings a hint and the prompt again, and input that ends unanswered keeps the
// index with a line that says so, on a line of its own after the prompt.
struct TerminalAnswerCase : test::LabelledCase {
    const char* typed;
    bool replaced;
    std::string afterQuestion; ///< standard error after the question's line
};

class TerminalAnswerTest : public IndexCliTest, public ::testing::WithParamInterface<TerminalAnswerCase> {};

TEST_P(TerminalAnswerTest, ReplacesOrKeepsTheIndex)
{
    dir.mkdir("Musica/Album");
    dir.write("Musica/ALBUMS.INF", std::string(260, '\0'));
    std::istringstream in(GetParam().typed);
    std::ostringstream out;
    std::ostringstream err;
    const cli::ExitCode code = cli::runIndexCli({music()}, fs, codec, cli::Console{in, out, err, true});
    EXPECT_EQ(code, GetParam().replaced ? cli::ExitCode::Written : cli::ExitCode::Kept);
    EXPECT_EQ(out.str(), GetParam().replaced ? Created : "");
    EXPECT_EQ(err.str(), OneNewAlbum + Replace + GetParam().afterQuestion);
    EXPECT_EQ(index().size(), GetParam().replaced ? 520u : 260u);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TerminalAnswerTest,
    ::testing::Values(TerminalAnswerCase{"S", "s\n", true, Prompt},
                      TerminalAnswerCase{"SiAccented", "s\xC3\xAC\n", true, Prompt},
                      TerminalAnswerCase{"SiAccentedCapitals", "S\xC3\x8C\n", true, Prompt},
                      TerminalAnswerCase{"Si", "Si\n", true, Prompt}, TerminalAnswerCase{"Y", "Y\n", true, Prompt},
                      TerminalAnswerCase{"Yes", "yEs\n", true, Prompt}, TerminalAnswerCase{"Enter", "\n", true, Prompt},
                      TerminalAnswerCase{"BlanksAndCarriageReturn", " s\xC3\xAC\t\r\n", true, Prompt},
                      TerminalAnswerCase{"N", "N\n", false, Prompt}, TerminalAnswerCase{"No", "nO\n", false, Prompt},
                      TerminalAnswerCase{"OtherThenS", "ja\ns\n", true, Prompt + AnswerHint + Prompt},
                      TerminalAnswerCase{"SiTwice", "s\xC3\xAC\xC3\xAC\nn\n", false, Prompt + AnswerHint + Prompt},
                      TerminalAnswerCase{"EndOfInput", "", false, Prompt + "\n" + KeptAtEndOfInput},
                      TerminalAnswerCase{"OtherThenEndOfInput", "forse\n", false,
                                         Prompt + AnswerHint + Prompt + "\n" + KeptAtEndOfInput}),
    test::ByLabel());

TEST_F(IndexCliTest, EachDirectoryInTurnWithOneTable)
{
    dir.mkdir("Uno/Alfabeto");
    dir.mkdir("Due/Alfa");
    dir.write("Tre/ALBUMS.INF", "vecchio");

    const auto result = run({"--no", dir / "Uno", dir / "Due", dir / "Tre"});
    EXPECT_EQ(result.exitCode, 3) << "one index kept, none failed";
    // With several directories, each one's lines follow its name on each stream.
    const auto heading = [&](const char* folder) { return "Directory: " + dir / folder + "\n"; };
    EXPECT_EQ(result.out, heading("Uno") + Created + heading("Due") + Created);
    EXPECT_EQ(result.err, heading("Tre") + NotAnIndex + ReplaceNo);
    // The second build stored "Alfa" over the slot that held "Alfabeto".
    EXPECT_EQ(index("Due").substr(260, 9),
              std::string("\x04"
                          "Alfabeto",
                          9));

    const auto failed = run({"--no", dir / "Manca", dir / "Tre"});
    EXPECT_EQ(failed.exitCode, 1) << "a failure outweighs a kept index";
    EXPECT_EQ(failed.err, heading("Manca") + WrongDirectory + heading("Tre") + NotAnIndex + ReplaceNo);
}

TEST_F(IndexCliTest, TooManyAlbumsIsAnError)
{
    for (int i = 0; i < 200; ++i)
        dir.mkdir("Musica/A" + std::to_string(i));
    const auto result = run({music()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Troppi album nella directory: ALBUMS.INF può contenerne al massimo 199.\n");
    EXPECT_EQ(index(), "");
}

TEST_F(IndexCliTest, VerboseTellsWhatWasLeftOutOnStandardError)
{
    dir.mkdir("Musica/Album/CD1");
    dir.mkdir("Musica/Album/CD3");
    test::mkdirHidden(dir, "Musica/.nascosta");
    const auto result = run({"--verbose", music()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, Created);
    EXPECT_EQ(result.err, "Cartella esclusa: \".nascosta\" (nascosta)\nIn \"Album\": manca CD2\n");
}

// The title's length is counted in the characters the index stores: one for each character
// typed, and one for each byte of a title that is not UTF-8, which is stored byte for byte.
struct TitleCase : test::LabelledCase {
    std::string title;
    std::string stored; ///< the title record's name; empty when the title is refused
};

class TitleLengthTest : public IndexCliTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleLengthTest, IsCountedInStoredCharacters)
{
    dir.mkdir("Musica/Album");
    const auto result = run({"--title", GetParam().title, music()});
    if (GetParam().stored.empty()) {
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "brimsel-index: il titolo supera i 60 caratteri\n"
                  "Usare 'brimsel-index --help' per maggiori informazioni.\n");
        EXPECT_EQ(index(), "") << "nothing is written";
        return;
    }
    EXPECT_EQ(result.exitCode, 0) << result.err;
    TAlbumRecord title;
    title.storeName(GetParam().stored);
    title.setCount(1);
    const std::string written = index();
    EXPECT_EQ(written.substr(0, 1), "\x3C") << "a title of 60 characters";
    EXPECT_EQ(written.substr(0, 260), std::string(title.bytes()));
}

std::string repeated(std::string_view piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleLengthTest,
    ::testing::Values(TitleCase{"HundredBytesNotUtf8", std::string(100, '\xA0'), ""},
                      TitleCase{"SixtyBytesNotUtf8", std::string(60, '\xA0'), std::string(60, '\xA0')},
                      TitleCase{"SixtyAccentedLetters", repeated("\xC3\xA8", 60), std::string(60, '\xE8')},
                      TitleCase{"SixtyOneAccentedLetters", repeated("\xC3\xA8", 61), ""}),
    test::ByLabel());

} // namespace
} // namespace brimsel
