// brimsel-index builds, run in this process on real folders: the streams, the exit status and
// the index written.
#include "CliTest.h"

#include <gtest/gtest.h>

namespace brimsel {
namespace {

class IndexCliTest : public test::CliTest {};

const std::string Created = "Creazione del file ALBUMS.INF effettuata con successo.\n";
const std::string Replace = "File ALBUMS.INF esistente. Sostituirlo ?\n";
const std::string WrongDirectory = "Directory inserita incorretta\n";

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

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{music()}, std::vector<std::string>{"--no", music()}}) {
        const auto result = run(args);
        EXPECT_EQ(result.exitCode, 3);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, Replace);
        EXPECT_EQ(index(), std::string(260, '\0'));
    }

    const auto replaced = run({"--yes", music()});
    EXPECT_EQ(replaced.exitCode, 0);
    EXPECT_EQ(replaced.err, "ALBUMS.INF esistente: 1 album nuovo, 0 rimossi, 0 con un numero di CD diverso.\n" + Replace)
        << "the change, then the question, still shown with its answer given";
    EXPECT_EQ(replaced.out, Created);
    EXPECT_EQ(index().size(), 520u);
}

TEST_F(IndexCliTest, TheChangeIsToldOnlyWhenTheAnswerMayBeYes)
{
    dir.mkdir("Musica/Album");
    dir.write("Musica/ALBUMS.INF", std::string(260, '\0'));
    const auto no = run({"--no", music()});
    EXPECT_EQ(no.err, Replace);
    const auto yes = run({"--yes", music()});
    EXPECT_EQ(yes.err, "ALBUMS.INF esistente: 1 album nuovo, 0 rimossi, 0 con un numero di CD diverso.\n" + Replace);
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

} // namespace
} // namespace brimsel
