// Names, titles and paths from outside reach the console escaped, run in this process: a control
// byte in them can neither drive the terminal nor start a line of its own.
#include "CliTest.h"
#include "index/AlbumRecord.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace brimsel {
namespace {

// Feeds control bytes and backslashes to the program through folder names, titles, paths, an
// option and stored records, and checks the text that comes out on either stream. The expected
// form is \n, \t, \r or \a where such a short escape exists, three octal digits for other control
// bytes, and a doubled backslash. Most tests compare the whole output, so a name that managed to
// start a line of its own would show up as an extra line. Tests that need such bytes in a file or
// folder name are built only where the system allows them.
class EscapedNamesTest : public test::CliTest {};

#ifndef _WIN32
// Windows keeps no control characters and no backslash in a name; its file layer delivers no
// name that is not UTF-8.

std::vector<std::string> sortedLines(const std::string& text)
{
    // Duplicates are kept, so two equal results also agree on how often each line occurs.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // The loop drops whatever follows the last line end. For "a\nb" start ends at 2 while the size
    // is 3, so the unfinished line is reported here instead of vanishing from the comparison.
    EXPECT_EQ(start, text.size()) << "the text ends with a whole line";
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST_F(EscapedNamesTest, DryRunShowsEachRecordOnOneLine)
{
    // "Riga" carries a line break and a text shaped like a record: printed raw, it would pass for
    // a tenth-column album with 9 discs. The last name ends in U+009B, a control character the
    // code page lacks, so it is stored as "?" and the mark shows its two UTF-8 bytes in octal,
    // \302\233.
    for (const char* name : {"Esc\x1B]0;preso\a", "Riga\n 9  Finta", "Tab\tulato", "Barra\\rovescia", "Csi\xC2\x9B"})
        dir.mkdir(std::string("Musica/") + name);
    const auto result = run({"--dry-run", "--title", "Titolo\nfalso", music()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Searching backwards from position 0 tests for a prefix. The title's place has to be checked
    // here, as the sorted comparison below loses it.
    EXPECT_EQ(result.out.rfind("Titolo: Titolo\\nfalso\n", 0), 0u) << result.out;
    // The records come in their sort order, which is not the point here.
    EXPECT_EQ(sortedLines(result.out),
              sortedLines("Titolo: Titolo\\nfalso\n"
                          " 0  Esc\\033]0;preso\\a\n"
                          " 0  Riga\\n 9  Finta\n"
                          " 0  Tab\\tulato\n"
                          " 0  Barra\\\\rovescia\n"
                          " 0  Csi?  [caratteri sostituiti da \"?\": Csi\\302\\233]\n"
                          "Verrebbe creato: "
                          + dir / "Musica/ALBUMS.INF" + "\n"));
}

TEST_F(EscapedNamesTest, MarksOfTheSameSortKeyShowTheOtherNameEscaped)
{
    // The names differ in letter case alone, so each record's line shows two names, its own and
    // the other's, and both must be escaped.
    dir.mkdir("Musica/a\x1B");
    dir.mkdir("Musica/A\x1B");
    const auto result = run({"--dry-run", music()});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find(" 0  a\\033  [stessa chiave di ordinamento di: \"A\\033\"]\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find(" 0  A\\033  [stessa chiave di ordinamento di: \"a\\033\"]\n"), std::string::npos)
        << result.out;
}

// What was left out, in a dry run on standard output and with --verbose on standard error.
TEST_F(EscapedNamesTest, LeftOutLinesShowNamesEscaped)
{
    dir.mkdir("Musica/.nasc\x1Bosta");
    // This name appears in two forms below: the record shows é converted from the code page to
    // UTF-8, while the line about CD5 shows the raw folder name, whose byte 0xE9 is \351 in octal.
    dir.mkdir("Musica/caf\xE9/CD5"); // Latin-1: the scan keeps a name that is not UTF-8 as it is
    dir.mkdir("Musica/Linea\nnuova/CD2");
    const std::string leftOut = "Cartella esclusa: \".nasc\\033osta\" (nascosta)\n"
                                "In \"caf\\351\": \"CD5\" non contata: numero diverso da CD1-CD4\n"
                                "In \"Linea\\nnuova\": manca CD1\n";

    const auto dryRun = run({"--dry-run", music()});
    EXPECT_EQ(dryRun.exitCode, 0);
    EXPECT_EQ(sortedLines(dryRun.out),
              sortedLines("Titolo: (nessuno)\n"
                          " 0  caf\xC3\xA9\n" // stored as é of the code page
                          " 1  Linea\\nnuova\n"
                          + leftOut + "Verrebbe creato: " + dir / "Musica/ALBUMS.INF" + "\n"));

    // The dry run wrote no index, so this real run finds nothing to replace and standard error
    // holds the left-out lines alone. Run the other way round, the dry run would report a
    // replacement.
    const auto verbose = run({"--verbose", music()});
    EXPECT_EQ(verbose.exitCode, 0);
    EXPECT_EQ(sortedLines(verbose.err), sortedLines(leftOut));
}

TEST_F(EscapedNamesTest, TheAlbumsThatWouldNotFitAreEscaped)
{
    // A1000 to A1199 are 200 albums and the Z folder, sorted last, is the 201st. The first 199
    // fit, which leaves A1199 and the name with the escape sequence.
    for (int i = 0; i < 200; ++i)
        dir.mkdir("Musica/A" + std::to_string(1000 + i));
    dir.mkdir("Musica/Z\x1B[2J");
    const auto result = run({"--dry-run", music()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Non entrerebbero in ALBUMS.INF (dal 200° record in poi):\n  A1199\n  Z\\033[2J\n");
}

TEST_F(EscapedNamesTest, DirectoriesAreEscapedInTheirHeadingsAndPaths)
{
    dir.mkdir("Uno\x1B[31m/Album");
    dir.mkdir("Due\nDue/Album");
    // The expected paths, with the backslashes as printed characters; the folders themselves have
    // the raw bytes. Only the part added here is escaped, so the temporary directory's own path
    // must need no escaping.
    const std::string uno = dir / "Uno\\033[31m";
    const std::string due = dir / "Due\\nDue";
    const auto result = run({"--dry-run", dir / "Uno\x1B[31m", dir / "Due\nDue"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              "Directory: " + uno + "\nTitolo: (nessuno)\n 0  Album\nVerrebbe creato: " + uno
                  + "/ALBUMS.INF\n"
                    "Directory: "
                  + due + "\nTitolo: (nessuno)\n 0  Album\nVerrebbe creato: " + due + "/ALBUMS.INF\n");

    // 260 bytes are the length of one record. With a file in place the dry run takes its other
    // wording, "Verrebbe sostituito", whose path must be escaped too.
    dir.write("Uno\x1B[31m/ALBUMS.INF", std::string(260, '\0'));
    const auto replaced = run({"--dry-run", dir / "Uno\x1B[31m"});
    EXPECT_NE(replaced.out.find("Verrebbe sostituito: " + uno + "/ALBUMS.INF\n"), std::string::npos) << replaced.out;
}
#endif

// Built on Windows as well, since the control bytes arrive as an argument and never become part of
// a file name.
TEST_F(EscapedNamesTest, ATitleKeepsToItsLine)
{
    dir.mkdir("Musica/Album");
    const auto result = run({"--dry-run", "--title", "Titolo\n 1  Finto\x1B[2J", music()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out,
              "Titolo: Titolo\\n 1  Finto\\033[2J\n 0  Album\nVerrebbe creato: " + dir / "Musica/ALBUMS.INF" + "\n");
}

TEST_F(EscapedNamesTest, ListShowsStoredControlBytesEscaped)
{
    // The records are filled directly, in code page bytes, so that the file holds control bytes
    // whatever a build would store. The first record is listed as the title, without its count;
    // the last has no count set and is listed with 0.
    TAlbumRecord title;
    title.storeName("Tit\x1Bolo\r");
    title.setCount(1);
    TAlbumRecord first;
    first.storeName("A\n 4  B");
    first.setCount(1);
    TAlbumRecord second;
    second.storeName("C\x7F\x9B"); // 0x9B is "›" in the code page: no control once converted
    const std::string file =
        dir.write("ALBUMS.INF", std::string(title.bytes()) + std::string(first.bytes()) + std::string(second.bytes()));
    const auto result = run({"--list", file});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Titolo: Tit\\033olo\\r\n 1  A\\n 4  B\n 0  C\\177\xE2\x80\xBA\n");
}

TEST_F(EscapedNamesTest, ListErrorsShowThePathEscaped)
{
    const auto missing = run({"--list", dir / "man\x1B[2Jca"});
    EXPECT_EQ(missing.exitCode, 1);
    // Only the start is compared, because the reason in the parentheses is left open here.
    EXPECT_EQ(missing.err.rfind(dir / "man\\033[2Jca: impossibile leggere il file (", 0), 0u) << missing.err;

#ifndef _WIN32
    const std::string empty = dir.write("vuo\tto");
    const auto malformed = run({"--list", empty});
    EXPECT_EQ(malformed.exitCode, 1);
    EXPECT_EQ(malformed.err, dir / "vuo\\tto: non è un file ALBUMS.INF valido: il file è vuoto\n");
#endif
}

TEST_F(EscapedNamesTest, AnUnknownOptionIsEscaped)
{
    const auto result = run({"--\x1B[2J", music()});
    // A usage error has its own exit code, 2, apart from the 1 of a run that failed.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err,
              "brimsel-index: opzione sconosciuta: --\\033[2J\n"
              "Usare 'brimsel-index --help' per maggiori informazioni.\n");
}

} // namespace
} // namespace brimsel
