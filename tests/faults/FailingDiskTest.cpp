// brimsel-index on a disk that fails: reads of the old index, listings that break off midway,
// entries whose attributes cannot be read. Nothing may end the program, and nothing that was
// not read whole may be written as if it had been.
#include "CaseLabel.h"
#include "CliTest.h"
#include "Mounts.h"
#include "Tracing.h"

#include <gtest/gtest.h>

namespace brimsel::test {
namespace {

// A collection in a backing folder, seen through the failing file system.
class FailingDiskTest : public ::testing::Test {
protected:
    void mount(const Faults& faults)
    {
        mount_ = mountFailing(dir / "disco", dir.mkdir("montato"), faults);
        if (!mount_->mounted())
            GTEST_SKIP() << mount_->error();
    }
    CliResult run(const std::vector<std::string>& args) { return runCli(args, fs, codec); }
    std::string seen(std::string_view relative) const { return dir / ("montato/" + std::string(relative)); }
    std::string backing(std::string_view relative) const { return readFile(dir / ("disco/" + std::string(relative))); }

    TempDir dir;
    platform::NativeFileSystem fs;
    platform::AnsiCodec codec = openCodec();
    std::unique_ptr<FuseMount> mount_;
};

const std::string OldIndex(520, '\0');

TEST_F(FailingDiskTest, AnOldIndexThatCannotBeReadIsToldAndTheBuildGoesOn)
{
    for (const char* folder : {"disco/Uno/Album", "disco/Due/Album"})
        dir.mkdir(folder);
    dir.write("disco/Uno/ALBUMS.INF", OldIndex);
    dir.write("disco/Due/ALBUMS.INF", OldIndex);
    mount({{"ALBUMS.INF"}, {}, {}});

    const std::string unreadable = "ALBUMS.INF esistente: impossibile leggerlo (I/O error 1117).\n";
    const CliResult built = run({"--yes", seen("Uno"), seen("Due")});
    EXPECT_EQ(built.exitCode, 0) << built.err;
    EXPECT_NE(built.err.find(unreadable), std::string::npos) << built.err;
    EXPECT_EQ(backing("Uno/ALBUMS.INF").size(), 520u);
    EXPECT_NE(backing("Due/ALBUMS.INF"), OldIndex) << "the later folder got its index too";

    const CliResult dryRun = run({"--dry-run", seen("Uno")});
    EXPECT_EQ(dryRun.exitCode, 0);
    EXPECT_NE(dryRun.out.find(unreadable), std::string::npos) << dryRun.out;

    const CliResult listed = run({"--list", seen("Uno/ALBUMS.INF")});
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_EQ(listed.out, "");
    EXPECT_EQ(listed.err, seen("Uno/ALBUMS.INF") + ": impossibile leggere il file (I/O error 1117)\n");
}

// When the disk cannot say whether the old index is there, nothing may be taken as absent:
// with --no the user said never to replace it, and a dry run must not promise to create it.
// strace fails the one lookup of the index with EIO.
TEST(IndexLookupTest, AnIndexThatCannotBeLookedUpIsNeverTakenForAbsent)
{
    if (const std::string why = straceUnavailable(); !why.empty())
        GTEST_SKIP() << why;
    TempDir dir;
    dir.mkdir("Musica/Album");
    for (const char* mode : {"--no", "--dry-run"}) {
        dir.write("Musica/ALBUMS.INF", OldIndex);
        const std::vector<std::string> command{BRIMSEL_INDEX_EXE, mode, dir / "Musica"};
        // The lookup comes once every folder has been read (a dry run has looked at every
        // entry, the index too, while listing the folder).
        const std::vector<std::string> lines = traceCalls(command, "newfstatat,getdents64");
        std::size_t lastListing = 0;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind("getdents64(", 0) == 0)
                lastListing = i;
        int when = 0;
        int seen = 0;
        for (std::size_t i = 0; i < lines.size() && when == 0; ++i) {
            if (lines[i].rfind("newfstatat(", 0) != 0)
                continue;
            ++seen;
            if (i > lastListing && lines[i].find("ALBUMS.INF") != std::string::npos
                && lines[i].find("AT_SYMLINK_NOFOLLOW") != std::string::npos)
                when = seen;
        }
        ASSERT_GT(when, 0) << mode;
        const Ending ending = runInjected(command, "newfstatat:error=EIO:when=" + std::to_string(when));
        EXPECT_FALSE(ending.signalled) << mode;
        EXPECT_EQ(ending.number, 1) << mode;
        EXPECT_TRUE(readFile(dir / "Musica/ALBUMS.INF") == OldIndex) << mode;
    }
}

struct BrokenListing : LabelledCase {
    Faults faults;
    const char* where; // the folder that the report names, in the mounted file system
};

class BrokenListingTest : public FailingDiskTest, public ::testing::WithParamInterface<BrokenListing> {};

TEST_P(BrokenListingTest, EndsTheBuildWithTheErrorAndWritesNothing)
{
    for (const char* album : {"Alfa/CD1", "Beta/CD1", "Gamma/CD1", "Delta/CD1", "Delta/CD2", "Delta/CD3"})
        dir.mkdir("disco/Musica/" + std::string(album));
    dir.write("disco/Musica/ALBUMS.INF", OldIndex);
    mount(GetParam().faults);

    const CliResult built = run({"--yes", seen("Musica")});
    EXPECT_EQ(built.exitCode, 1);
    EXPECT_EQ(built.out, "") << "no success";
    EXPECT_EQ(built.err, "I/O error 1117.\n");
    EXPECT_TRUE(backing("Musica/ALBUMS.INF") == OldIndex) << "the good index stays";

    const std::string folder = seen(GetParam().where);
    const std::string named = "Errore di lettura in \"" + folder + "\": I/O error 1117\n";
    const CliResult verbose = run({"--yes", "--verbose", seen("Musica")});
    EXPECT_EQ(verbose.exitCode, 1);
    EXPECT_EQ(verbose.err, "I/O error 1117.\n" + named);

    const CliResult dryRun = run({"--dry-run", seen("Musica")});
    EXPECT_EQ(dryRun.exitCode, 1);
    EXPECT_EQ(dryRun.out, named);
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenListingTest,
                         ::testing::Values(BrokenListing{{"DestinationMidway"}, {{}, {"Musica"}, {}}, "Musica"},
                                           BrokenListing{{"AlbumMidway"}, {{}, {"Delta"}, {}}, "Musica/Delta"},
                                           // The entry whose attributes could not be read is named.
                                           BrokenListing{{"AttributesOfAnAlbum"}, {{}, {}, {"Gamma"}}, "Musica/Gamma"},
                                           BrokenListing{{"AttributesOfADisc"}, {{}, {}, {"CD2"}}, "Musica/Delta/CD2"}),
                         ByLabel());

} // namespace
} // namespace brimsel::test
