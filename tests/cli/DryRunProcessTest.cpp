// brimsel-index --dry-run and --verbose run as a real process, on small collections.
#include "RunProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace brimsel {
namespace {

using test::readFile;

// Starts the built program anew for each run, so a test sees the real exit status and streams;
// what carries over from one run to the next is the temporary folder.
class DryRunTest : public ::testing::Test {
protected:
    test::ProcessResult run(const std::vector<std::string>& args) { return test::runProcess(BRIMSEL_INDEX_EXE, args); }
    std::string music() const { return dir / "Musica"; }

    test::TempDir dir;
};

TEST_F(DryRunTest, PrintsTheRecordsAsTheyWouldBeStoredAndWritesNothing)
{
    dir.mkdir("Musica/Verdi/CD1");
    dir.mkdir("Musica/Verdi/CD2");
    dir.mkdir("Musica/\xE6\x97\xA5\xE6\x9C\xAC Jazz");
    dir.mkdir("Musica/abc");
    // Needs a file system that tells case apart; otherwise this is the same folder as "abc" and no
    // shared key is reported.
    dir.mkdir("Musica/ABC");
    dir.mkdir("Musica/Caff\xC3\xA8");
    const auto result = run({"--dry-run", "--title", "Raccolta", music()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // abc and ABC come in the order the folder lists them; both are marked.
    const std::string abcLines = result.out.find(" 0  abc  [stessa chiave di ordinamento di: \"ABC\"]\n 0  ABC") != std::string::npos
        ? " 0  abc  [stessa chiave di ordinamento di: \"ABC\"]\n 0  ABC  [stessa chiave di ordinamento di: \"abc\"]\n"
        : " 0  ABC  [stessa chiave di ordinamento di: \"abc\"]\n 0  abc  [stessa chiave di ordinamento di: \"ABC\"]\n";
    EXPECT_EQ(result.out, "Titolo: Raccolta\n"
                          " 0  ?? Jazz  [caratteri sostituiti da \"?\": \xE6\x97\xA5\xE6\x9C\xAC Jazz]\n"
                              + abcLines
                              + " 0  Caff\xC3\xA8\n"
                                " 2  Verdi\n"
                                "Verrebbe creato: "
                              + music() + "/ALBUMS.INF\n");
    EXPECT_EQ(test::listNames(music()).find("ALBUMS.INF"), std::string::npos);
}

// Starting from Uno, Due and Tre with one CD each, Uno drops to 0, Tre goes and Quattro and Cinque
// arrive. That makes 2 new, 1 removed and 1 with another count; Due is unchanged and goes
// unmentioned.
TEST_F(DryRunTest, SaysWhatReplacingWouldChangeWithoutAsking)
{
    for (const char* album : {"Uno", "Due", "Tre"})
        dir.mkdir(std::string("Musica/") + album + "/CD1");
    // No --yes is needed here, since there is no index to replace yet.
    ASSERT_EQ(run({music()}).exitCode, 0);
    const std::string before = readFile(music() + "/ALBUMS.INF");
    ASSERT_EQ(rmdir((music() + "/Uno/CD1").c_str()), 0);
    // The inner folder goes first because rmdir removes only empty directories.
    ASSERT_EQ(rmdir((music() + "/Tre/CD1").c_str()), 0);
    ASSERT_EQ(rmdir((music() + "/Tre").c_str()), 0);
    dir.mkdir("Musica/Quattro");
    dir.mkdir("Musica/Cinque");

    const auto result = run({"--dry-run", music()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "") << "no question";
    EXPECT_NE(result.out.find("Verrebbe sostituito: " + music() + "/ALBUMS.INF\n"
                              "ALBUMS.INF esistente: 2 album nuovi, 1 rimosso, 1 con un numero di CD diverso.\n"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(readFile(music() + "/ALBUMS.INF"), before);
}

TEST_F(DryRunTest, TellsWhichFoldersWereLeftOutAndWhy)
{
    dir.mkdir("Musica/.nascosta");
    // Without any write permission bit the folder counts as read-only and is left out.
    dir.mkdir("Musica/Protetta", 0555);
    dir.mkdir("Musica/Vera");
    // The target is relative to the link's own folder, so it points to Musica/Vera and not to
    // something in the working directory.
    symlink("Vera", (music() + "/Collegamento").c_str());
    const std::string system = dir.mkdir("Musica/Sistema");
    // Not every file system accepts user attributes, so the check on "Sistema" is made only when
    // this call succeeds. The length 3 stores "0x4" without its terminating zero.
    const bool xattrs = setxattr(system.c_str(), "user.DOSATTRIB", "0x4", 3, 0) == 0;
    dir.write("Musica/file.mp3");

    const auto result = run({"--dry-run", music()});
    EXPECT_EQ(result.exitCode, 0);
    for (const char* line : {"Cartella esclusa: \".nascosta\" (nascosta)\n",
                             "Cartella esclusa: \"Protetta\" (di sola lettura)\n",
                             "Cartella esclusa: \"Collegamento\" (collegamento simbolico)\n"})
        EXPECT_NE(result.out.find(line), std::string::npos) << line << result.out;
    if (xattrs) {
        EXPECT_NE(result.out.find("Cartella esclusa: \"Sistema\" (di sistema)\n"), std::string::npos) << result.out;
    }
    EXPECT_EQ(result.out.find("file.mp3"), std::string::npos) << "files are no folders left out";
}

// Only CD1 and CD3 count, hence the 2 before the album. CD2 is a file, so it is reported twice: as
// not counted and as missing. "Bonus" does not resemble a disc name and must not be mentioned at
// all.
TEST_F(DryRunTest, TellsWhichDiscFoldersDoNotCountAndWhichAreMissing)
{
    for (const char* folder : {"CD1", "CD3", "CD5", "CD01", "CD 1", "Disc1", "Disk 2", "Bonus"})
        dir.mkdir(std::string("Musica/Album/") + folder);
    // A valid name is not enough: being read-only keeps this folder out of the count, just as it
    // keeps out an album.
    dir.mkdir("Musica/Album/CD4", 0555);
    dir.write("Musica/Album/CD2");

    const auto result = run({"--dry-run", music()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find(" 2  Album\n"), std::string::npos) << result.out;
    const std::string in = "In \"Album\": ";
    for (const std::string& line : {in + "\"CD5\" non contata: numero diverso da CD1-CD4\n",
                                   in + "\"CD01\" non contata: numero diverso da CD1-CD4\n",
                                   in + "\"CD 1\" non contata: numero diverso da CD1-CD4\n",
                                   in + "\"Disc1\" non contata: parola diversa da CD\n",
                                   in + "\"Disk 2\" non contata: parola diversa da CD\n",
                                   in + "\"CD2\" non contata: è un file\n",
                                   in + "\"CD4\" non contata: di sola lettura\n", in + "manca CD2\n"})
        EXPECT_NE(result.out.find(line), std::string::npos) << line << result.out;
    EXPECT_EQ(result.out.find("Bonus"), std::string::npos);
}

TEST_F(DryRunTest, ListsTheAlbumsThatWouldNotFit)
{
    // Counting from 1000 keeps the names equally long, so sorted order is numeric order. A1000 to
    // A1198 fill the 199 places, which leaves A1199 and A1200 as the two that do not fit.
    for (int i = 0; i < 201; ++i)
        dir.mkdir("Musica/A" + std::to_string(1000 + i));
    const auto result = run({"--dry-run", music()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Troppi album nella directory: ALBUMS.INF può contenerne al massimo 199.\n");
    EXPECT_EQ(result.out, "Non entrerebbero in ALBUMS.INF (dal 200° record in poi):\n  A1199\n  A1200\n");
}

// Unlike a dry run, which lists left-out folders on standard output, a real run keeps that stream
// to the success message.
TEST_F(DryRunTest, VerboseTellsWhatWasLeftOutOnStandardError)
{
    dir.mkdir("Musica/Album/CD1");
    dir.mkdir("Musica/Album/CD3");
    dir.mkdir("Musica/.nascosta");
    const auto result = run({"--verbose", music()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Creazione del file ALBUMS.INF effettuata con successo.\n");
    // CD4 is absent too but is not reported; the expected text names just the gap between CD1 and
    // CD3.
    EXPECT_EQ(result.err, "Cartella esclusa: \".nascosta\" (nascosta)\nIn \"Album\": manca CD2\n");
}

TEST_F(DryRunTest, TheChangeIsToldOnlyWhenTheAnswerMayBeYes)
{
    dir.mkdir("Musica/Album");
    // One record of 260 zero bytes passes as a valid index that lists no album, so "Album" is the
    // 1 new one.
    dir.write("Musica/ALBUMS.INF", std::string(260, '\0'));
    // The --no run has to come first, as it leaves the file alone. After --yes the index would
    // already hold "Album" and there would be no such change to tell.
    const auto no = run({"--no", music()});
    EXPECT_EQ(no.err, "File ALBUMS.INF esistente. Sostituirlo ?\n");
    const auto yes = run({"--yes", music()});
    EXPECT_EQ(yes.err, "ALBUMS.INF esistente: 1 album nuovo, 0 rimossi, 0 con un numero di CD diverso.\n"
                       "File ALBUMS.INF esistente. Sostituirlo ?\n");
}

TEST_F(DryRunTest, AsksNothingSoYesAndNoAreUsageErrors)
{
    const auto result = run({"--dry-run", "--yes", music()});
    EXPECT_EQ(result.exitCode, 2);
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // message begins and leaves what follows it open.
    EXPECT_EQ(result.err.rfind("brimsel-index: --dry-run non chiede nulla: --yes e --no non servono\n", 0), 0u);
}

} // namespace
} // namespace brimsel
