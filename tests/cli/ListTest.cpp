// brimsel-index --list, run in this process on files in a real folder.
#include "CaseLabel.h"
#include "CliTest.h"
#include "index/AlbumRecord.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace brimsel {
namespace {

class ListTest : public test::CliTest {};

TEST_F(ListTest, ShowsNamesAsUtf8AndReportsUnreadableFiles)
{
    // A record left as constructed serves as a title record without a name, which the listing
    // shows as "(nessuno)". It has to come first in the file, with the albums after it.
    TAlbumRecord title;
    TAlbumRecord album;
    // Names are stored one byte per character: E8 is è and 80 is €, as in Windows-1252. The
    // listing has to convert them, so its expected text is UTF-8.
    album.storeName("Caff\xE8 \x80");
    album.setCount(2);
    const std::string file = dir.write("ALBUMS.INF", std::string(title.bytes()) + std::string(album.bytes()));
    EXPECT_EQ(run({"--list", file}).out, "Titolo: (nessuno)\n 2  Caffè €\n");

    const auto missing = run({"--list", dir / "manca"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, dir / "manca" + ": impossibile leggere il file (File not found)\n");
}

#ifndef _WIN32
// A pipe named like the index has nobody writing to it: reading it as a file would wait for
// ever. Anything but a regular file is no index, and replacing it follows the usual rules.
TEST_F(ListTest, APipeNamedLikeTheIndexIsNoIndexAndHoldsNothingUp)
{
    dir.mkdir("Musica/Album");
    const std::string pipe = dir / "Musica/ALBUMS.INF";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);

    const auto listed = run({"--list", pipe});
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_EQ(listed.err, pipe + ": non è un file ALBUMS.INF valido: non è un file regolare\n");

    const std::string notAnIndex = "ALBUMS.INF esistente: non è un indice valido: non è un file regolare.\n";
    // A dry run reports the pipe on standard output and still succeeds. The build below prints the
    // same line on standard error, so the pipe was still in place.
    const auto dryRun = run({"--dry-run", dir / "Musica"});
    EXPECT_EQ(dryRun.exitCode, 0);
    EXPECT_NE(dryRun.out.find(notAnIndex), std::string::npos) << dryRun.out;

    const auto replaced = run({"--yes", dir / "Musica"});
    EXPECT_EQ(replaced.exitCode, 0);
    EXPECT_EQ(replaced.err, notAnIndex + "File ALBUMS.INF esistente. Sostituirlo ? sì (--yes)\n");
    // Two records of 260 bytes, the title and one album, now stand under the pipe's name.
    EXPECT_EQ(test::readFile(pipe).size(), 520u);
}
#endif

struct ListCase : test::LabelledCase {
    std::string contents;
    // Only the end of the message, since the test puts the path and the fixed wording before it.
    const char* reason;
};

class MalformedListTest : public ListTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(MalformedListTest, IsRefusedWithItsReason)
{
    const std::string file = dir.write("ALBUMS.INF", GetParam().contents);
    const auto result = run({"--list", file});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, file + ": non è un file ALBUMS.INF valido: " + GetParam().reason + "\n");
}

// Each file breaks one rule. 300 bytes are one record and 40 bytes over. 52260 is 201 times 260,
// so only the limit of 52000, or 200 records, can refuse it. The last case is exactly one record,
// 256 zero bytes and a four-byte count of 2, lowest byte first; its length is passed explicitly
// because the literal would otherwise end at its first zero byte.
INSTANTIATE_TEST_SUITE_P(Files, MalformedListTest,
                         ::testing::Values(ListCase{"Empty", "", "il file è vuoto"},
                                           ListCase{"PartialRecord", std::string(300, '\0'),
                                                    "la dimensione non è un multiplo di 260 byte"},
                                           ListCase{"TooLarge", std::string(52260, '\0'), "il file supera 52000 byte"},
                                           ListCase{"TitleCount", std::string(256, '\0') + std::string("\x02\0\0\0", 4),
                                                    "il record del titolo non ha il valore 0 o 1"}),
                         test::ByLabel());

} // namespace
} // namespace brimsel
