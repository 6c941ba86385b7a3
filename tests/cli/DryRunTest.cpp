// brimsel-index --dry-run, run in this process on small collections in real folders.
#include "CaseLabel.h"
#include "CliTest.h"

#include <functional>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace brimsel {
namespace {

using test::readFile;

// Builds small collections in a temporary directory, passes them to run with --dry-run and
// compares the exit code and the Italian text on both streams with what is expected. Where a
// promise about a real run is at stake, a test also makes one: first, to have an index to compare
// with, or afterwards, to see it fail as foretold. The parameterized tests take a function that
// prepares the special entry and the text it must lead to. Output is compared whole where its
// order is known, and searched line by line elsewhere.
class DryRunTest : public test::CliTest {};

TEST_F(DryRunTest, PrintsTheRecordsAsTheyWouldBeStoredAndWritesNothing)
{
    dir.mkdir("Musica/Verdi/CD1");
    dir.mkdir("Musica/Verdi/CD2");
    dir.mkdir("Musica/\xE6\x97\xA5\xE6\x9C\xAC Jazz");
    dir.mkdir("Musica/Caff\xC3\xA8");
#ifdef _WIN32
    // Windows folder names cannot differ in letter case alone; the fake layer shows the mark.
    const std::string abcLines;
#else
    dir.mkdir("Musica/abc");
    dir.mkdir("Musica/ABC");
#endif
    const auto result = run({"--dry-run", "--title", "Raccolta", music()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
#ifndef _WIN32
    // abc and ABC come in the order the folder lists them; both are marked.
    const std::string lower = " 0  abc  [stessa chiave di ordinamento di: \"ABC\"]\n";
    const std::string upper = " 0  ABC  [stessa chiave di ordinamento di: \"abc\"]\n";
    // Takes whichever order the output shows. If the two lines are not there next to each other,
    // this falls to upper + lower and the comparison below fails, so a lost mark cannot slip
    // through.
    const std::string abcLines = result.out.find(lower + upper) != std::string::npos ? lower + upper : upper + lower;
#endif
    // "?" sorts before the letters, which puts the Jazz folder first although it was made third.
    // Verdi shows 2 for its CD1 and CD2; the albums without disc folders show 0.
    EXPECT_EQ(result.out,
              "Titolo: Raccolta\n"
              " 0  ?? Jazz  [caratteri sostituiti da \"?\": \xE6\x97\xA5\xE6\x9C\xAC Jazz]\n"
                  + abcLines
                  + " 0  Caff\xC3\xA8\n"
                    " 2  Verdi\n"
                    "Verrebbe creato: "
                  + dir / "Musica/ALBUMS.INF" + "\n");
    EXPECT_EQ(test::listNames(music()).find("ALBUMS.INF"), std::string::npos);
}

TEST_F(DryRunTest, SaysWhatReplacingWouldChangeWithoutAsking)
{
    for (const char* album : {"Uno", "Due", "Tre"})
        dir.mkdir(std::string("Musica/") + album + "/CD1");
    // An assertion that stops the test, since the rest compares against this index. No index
    // exists yet, so this run has nothing to ask about.
    ASSERT_EQ(run({music()}).exitCode, 0);
    const std::string before = index();
    // Uno stays but goes from one disc to none, which is the "1 con un numero di CD diverso". Tre
    // is the one removed, Quattro and Cinque are the two new ones, and the untouched Due is in
    // none of the three counts.
    test::removeTree(dir / "Musica/Uno/CD1");
    test::removeTree(dir / "Musica/Tre");
    dir.mkdir("Musica/Quattro");
    dir.mkdir("Musica/Cinque");

    const auto result = run({"--dry-run", music()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "") << "no question";
    EXPECT_NE(result.out.find("Verrebbe sostituito: " + dir / "Musica/ALBUMS.INF"
                              + "\n"
                                "ALBUMS.INF esistente: 2 album nuovi, 1 rimosso, 1 con un numero di CD diverso.\n"),
              std::string::npos)
        << result.out;
    // The bytes are compared, not just the presence of the file: the index must still list Tre and
    // the old count of Uno.
    EXPECT_EQ(index(), before);
}

TEST_F(DryRunTest, TellsWhichDiscFoldersDoNotCountAndWhichAreMissing)
{
    // Only CD1 and CD3 count, hence the 2 expected below. The others miss by number or spelling
    // (CD5, CD01, "CD 1") or by word (Disc1, "Disk 2"), while Bonus resembles no disc folder.
    for (const char* folder : {"CD1", "CD3", "CD5", "CD01", "CD 1", "Disc1", "Disk 2", "Bonus"})
        dir.mkdir(std::string("Musica/Album/") + folder);
    // A file named CD2 leads to two lines: one says that it does not count, the other that CD2 is
    // missing below the counted CD3.
    dir.write("Musica/Album/CD2");
#ifndef _WIN32
    // Windows keeps no read-only bit on a folder for every file system (Wine keeps none).
    dir.mkdir("Musica/Album/CD4", 0555);
#endif

    const auto result = run({"--dry-run", music()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find(" 2  Album\n"), std::string::npos) << result.out;
    const std::string in = "In \"Album\": ";
    std::vector<std::string> lines{in + "\"CD5\" non contata: numero diverso da CD1-CD4\n",
                                   in + "\"CD01\" non contata: numero diverso da CD1-CD4\n",
                                   in + "\"CD 1\" non contata: numero diverso da CD1-CD4\n",
                                   in + "\"Disc1\" non contata: parola diversa da CD\n",
                                   in + "\"Disk 2\" non contata: parola diversa da CD\n",
                                   in + "\"CD2\" non contata: è un file\n",
                                   in + "manca CD2\n"};
#ifndef _WIN32
    lines.push_back(in + "\"CD4\" non contata: di sola lettura\n");
#endif
    // Each line is searched for by itself, so the test does not fix the order in which they are
    // printed.
    for (const std::string& line : lines)
        EXPECT_NE(result.out.find(line), std::string::npos) << line << result.out;
    EXPECT_EQ(result.out.find("Bonus"), std::string::npos);
}

TEST_F(DryRunTest, ListsTheAlbumsThatWouldNotFit)
{
    // Four-digit names make the sort order the numeric one. A1000 is the 1st album and A1198 the
    // 199th, the last that fits, so A1199 and A1200 are left over.
    for (int i = 0; i < 201; ++i)
        dir.mkdir("Musica/A" + std::to_string(1000 + i));
    const auto result = run({"--dry-run", music()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Troppi album nella directory: ALBUMS.INF può contenerne al massimo 199.\n");
    // The whole output is compared: when the albums do not fit, neither the title nor the records
    // that would have fitted are printed.
    EXPECT_EQ(result.out, "Non entrerebbero in ALBUMS.INF (dal 200° record in poi):\n  A1199\n  A1200\n");
}

TEST_F(DryRunTest, EachDirectoryUnderItsOwnHeading)
{
    dir.mkdir("Uno/Album");
    // Manca is never made. Its failure sets the exit code for the whole run, yet Uno, given before
    // it, is still reported in full.
    const auto result = run({"--dry-run", dir / "Uno", dir / "Manca"});
    EXPECT_EQ(result.exitCode, 1) << "one directory could not be written";
    EXPECT_EQ(result.out,
              "Directory: " + dir / "Uno"
                  + "\n"
                    "Titolo: (nessuno)\n"
                    " 0  Album\n"
                    "Verrebbe creato: "
                  + dir / "Uno/ALBUMS.INF"
                  + "\n"
                    "Directory: "
                  + dir / "Manca" + "\n");
    // The heading is repeated on standard error only for the directory that failed, so the message
    // can be matched to it when the streams are read apart.
    EXPECT_EQ(result.err, "Directory: " + dir / "Manca" + "\nDirectory inserita incorretta\n");
}

// An ALBUMS.INF that the real run would refuse to replace: the dry run says so, by its rule,
// and fails as the real run would with "Impossibile creare il file ALBUMS.INF.".
struct RefusedIndexCase : test::LabelledCase {
    // Puts the obstacle at Musica/ALBUMS.INF. A plain function pointer is enough because the
    // lambdas below capture nothing.
    void (*make)(const test::TempDir&);
    const char* records; // after the title
    const char* rule;
};

class RefusedIndexTest : public DryRunTest, public ::testing::WithParamInterface<RefusedIndexCase> {};

TEST_P(RefusedIndexTest, IsForetoldByTheDryRun)
{
    dir.mkdir("Musica/Album");
    GetParam().make(dir);
    const auto result = run({"--dry-run", music()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out,
              "Titolo: (nessuno)\n" + std::string(GetParam().records)
                  + "Non verrebbe scritto: " + dir / "Musica/ALBUMS.INF" + " (" + GetParam().rule + ")\n");

    // The dry run left the obstacle in place, so the real run meets the same one. With --yes the
    // question is already answered, so the failure comes from the refusal and not from an index
    // that was kept.
    const auto real = run({"--yes", music()});
    EXPECT_EQ(real.exitCode, 1);
    EXPECT_NE(real.err.find("Impossibile creare il file ALBUMS.INF.\n"), std::string::npos) << real.err;
}

INSTANTIATE_TEST_SUITE_P(
    Entries, RefusedIndexTest,
    ::testing::Values(RefusedIndexCase{{"ReadOnlyIndex"},
                                       [](const test::TempDir& d) {
                                           d.write("Musica/ALBUMS.INF", "vecchio", test::ReadOnlyFile);
                                       },
                                       " 0  Album\n",
                                       "ALBUMS.INF di sola lettura"},
                      // A folder of that name is an album folder like any other.
                      RefusedIndexCase{{"FolderNamedLikeTheIndex"},
                                       [](const test::TempDir& d) { d.mkdir("Musica/ALBUMS.INF"); },
                                       " 0  Album\n 0  ALBUMS.INF\n",
                                       "ALBUMS.INF è una cartella"}),
    test::ByLabel());

// --- Folders that get no record, and why --------------------------------------------------------

struct LeftOutCase : test::LabelledCase {
    /// Makes the folder in "Musica"; false when this system does not keep what makes it special.
    std::function<bool(const test::TempDir&)> make;
    // What follows "Cartella esclusa: " on the line: the name in quotes, then the reason in
    // parentheses.
    const char* line;
};

class LeftOutFolderTest : public DryRunTest, public ::testing::WithParamInterface<LeftOutCase> {};

TEST_P(LeftOutFolderTest, IsToldWithItsReason)
{
    // An ordinary folder that must keep its record whatever is left out beside it. It is also the
    // target of the link in the SymbolicLink case, which shows that a link is left out even when
    // it leads to a usable folder.
    dir.mkdir("Musica/Vera");
    dir.write("Musica/file.mp3");
    // Must come before the run: without the attribute or link the folder would be an ordinary
    // album, and the test would fail for a reason that lies in the file system.
    if (!GetParam().make(dir))
        GTEST_SKIP() << "this file system does not keep what the case needs";

    const auto result = run({"--dry-run", music()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find(std::string("Cartella esclusa: ") + GetParam().line + "\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find(" 0  Vera\n"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("file.mp3"), std::string::npos) << "files are no folders left out";
}

#ifdef _WIN32
// Makes `name` in "Musica" with the attribute `bit`; false when the system does not keep it.
bool folderWith(const test::TempDir& dir, const char* name, DWORD bit)
{
    const std::wstring wide = dir.wide(std::string("Musica/") + name);
    dir.mkdir(std::string("Musica/") + name, {bit});
    // Reads the attributes back, because creating the folder can succeed while the bit is dropped.
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the comparison below a failed query
    // would look like a kept bit.
    const DWORD kept = GetFileAttributesW(wide.c_str());
    return kept != INVALID_FILE_ATTRIBUTES && (kept & bit);
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, LeftOutFolderTest,
    ::testing::Values(LeftOutCase{"Hidden", [](auto& d) { return folderWith(d, "Nascosta", FILE_ATTRIBUTE_HIDDEN); },
                                  "\"Nascosta\" (nascosta)"},
                      LeftOutCase{"System", [](auto& d) { return folderWith(d, "Sistema", FILE_ATTRIBUTE_SYSTEM); },
                                  "\"Sistema\" (di sistema)"},
                      LeftOutCase{"ReadOnly",
                                  [](auto& d) { return folderWith(d, "Protetta", FILE_ATTRIBUTE_READONLY); },
                                  "\"Protetta\" (di sola lettura)"}),
    test::ByLabel());
#else
INSTANTIATE_TEST_SUITE_P(
    Posix, LeftOutFolderTest,
    ::testing::Values(LeftOutCase{"LeadingDot",
                                  [](auto& d) {
                                      d.mkdir("Musica/.nascosta");
                                      return true;
                                  },
                                  "\".nascosta\" (nascosta)"},
                      LeftOutCase{"NoWriteBit",
                                  [](auto& d) {
                                      // 0555 gives read and search permission to everyone and
                                      // write permission to nobody, the owner included.
                                      d.mkdir("Musica/Protetta", 0555);
                                      return true;
                                  },
                                  "\"Protetta\" (di sola lettura)"},
                      LeftOutCase{"SymbolicLink",
                                  [](auto& d) { return symlink("Vera", (d / "Musica/Collegamento").c_str()) == 0; },
                                  "\"Collegamento\" (collegamento simbolico)"},
                      LeftOutCase{"SystemByDosAttribute",
                                  [](auto& d) {
                                      const std::string system = d.mkdir("Musica/Sistema");
                                      // Stores the three characters "0x4" without a terminating
                                      // null; 4 is also the value of FILE_ATTRIBUTE_SYSTEM. Where
                                      // user attributes are not supported the call fails, and the
                                      // case is skipped.
                                      return setxattr(system.c_str(), "user.DOSATTRIB", "0x4", 3, 0) == 0;
                                  },
                                  "\"Sistema\" (di sistema)"}),
    test::ByLabel());
#endif

} // namespace
} // namespace brimsel
