// The music folder taken away while the real brimsel-index builds its index, as a sync tool or a
// user's `mv nuova Musica` may do: strace holds the program at one step, and the test removes or
// moves the folder and puts another in its place meanwhile. The folder that was read is the
// only one the index may go to; when its path no longer names it, the build ends on "File not
// found." and no index is written anywhere: the folder now at that path keeps its own.
#include "CaseLabel.h"
#include "TempDir.h"
#include "Tracing.h"

#include <cstdio>
#include <gtest/gtest.h>

namespace brimsel::test {
namespace {

enum class Away { Removed, Moved };

struct MoveCase : LabelledCase {
    const char* held; ///< strace's inject expression that holds the program up
    Away away;
    bool scanning; ///< held while the folder is read; else while the new index is written
};

class MovedDestinationTest : public ::testing::TestWithParam<MoveCase> {
protected:
    void SetUp() override
    {
        if (const std::string why = straceUnavailable(); !why.empty())
            GTEST_SKIP() << why;
        for (const char* album : {"Alfa/CD1", "Beta", "Gamma/CD1", "Gamma/CD2"})
            dir.mkdir(std::string("Musica/") + album);
        dir.mkdir("Nuova/Delta/CD1");
        for (const char* folder : {"Musica", "Nuova"})
            ASSERT_EQ(runProgram({BRIMSEL_INDEX_EXE, "--yes", dir / folder}).number, 0);
        oldIndex = readFile(music() + "/ALBUMS.INF");
        otherIndex = readFile(dir / "Nuova/ALBUMS.INF");
        ASSERT_EQ(oldIndex.size(), 4 * 260u);
        ASSERT_EQ(otherIndex.size(), 2 * 260u);
    }
    std::string music() const { return dir / "Musica"; }
    /// Takes the music folder away and puts the other collection at its path.
    void takeAway(Away away) const
    {
        if (away == Away::Removed)
            removeTree(music());
        else
            ASSERT_EQ(std::rename(music().c_str(), (dir / "Spostata").c_str()), 0);
        ASSERT_EQ(std::rename((dir / "Nuova").c_str(), music().c_str()), 0);
    }

    TempDir dir;
    std::string oldIndex;
    std::string otherIndex;
};

TEST_P(MovedDestinationTest, EndsOnFileNotFoundAndWritesNoIndex)
{
    const std::string errors = dir / "errori";
    InjectedRun run({BRIMSEL_INDEX_EXE, "--yes", "--title", "NUOVO", music()}, GetParam().held, errors);
    if (GetParam().scanning)
        ASSERT_TRUE(run.waitForFolderOpen(music()));
    else
        ASSERT_TRUE(run.waitForFileOpenIn(music()));
    takeAway(GetParam().away);
    const Ending ending = run.wait();

    EXPECT_FALSE(ending.signalled);
    EXPECT_EQ(ending.number, 1);
    // The question, after the line of what would change, comes before the write, and only then.
    const std::string told = readFile(errors);
    if (GetParam().scanning)
        EXPECT_EQ(told, "File not found.\n");
    else
        EXPECT_EQ(told.substr(told.find('\n') + 1),
                  "File ALBUMS.INF esistente. Sostituirlo ? sì (--yes)\nFile not found.\n")
            << told;
    EXPECT_TRUE(readFile(music() + "/ALBUMS.INF") == otherIndex) << "the folder now there keeps its own index";
    EXPECT_EQ(listNames(music()), "ALBUMS.INF Delta");
    if (GetParam().away == Away::Moved) {
        EXPECT_TRUE(readFile(dir / "Spostata/ALBUMS.INF") == oldIndex) << "the folder read keeps its old index";
        EXPECT_EQ(listNames(dir / "Spostata"), "ALBUMS.INF Alfa Beta Gamma");
    }
}

// The first listing of the folder is held up; the new index is held up at its flush, when it is
// open in the folder read but has no name yet.
INSTANTIATE_TEST_SUITE_P(
    Moments, MovedDestinationTest,
    ::testing::Values(MoveCase{{"RemovedWhileRead"}, "getdents64:delay_enter=1500000:when=1", Away::Removed, true},
                      MoveCase{{"MovedWhileRead"}, "getdents64:delay_enter=1500000:when=1", Away::Moved, true},
                      MoveCase{{"RemovedWhileWritten"}, "fsync:delay_enter=1500000:when=1", Away::Removed, false},
                      MoveCase{{"MovedWhileWritten"}, "fsync:delay_enter=1500000:when=1", Away::Moved, false}),
    ByLabel());

// The system's word that the folder is gone, at its very first listing, is no folder without
// albums: the old index stays.
TEST_F(MovedDestinationTest, AFolderGoneAtItsListingHoldsNoEmptyIndex)
{
    std::string errors;
    const Ending ending =
        runInjected({BRIMSEL_INDEX_EXE, "--yes", music()}, "getdents64:error=ENOENT:when=1", {}, &errors);
    EXPECT_FALSE(ending.signalled);
    EXPECT_EQ(ending.number, 1);
    EXPECT_EQ(errors, "File not found.\n");
    EXPECT_TRUE(readFile(music() + "/ALBUMS.INF") == oldIndex);
}

// Album folders removed after the music folder was listed, while the first of them is read, are
// not albums without discs: the index would name folders that are no longer there.
TEST_F(MovedDestinationTest, AlbumsGoneWhileCountedEndTheBuild)
{
    const std::string errors = dir / "errori";
    // The first listing of an album folder, once the music folder has been listed.
    InjectedRun run({BRIMSEL_INDEX_EXE, "--yes", music()}, "getdents64:delay_enter=1500000:when=2", errors);
    ASSERT_TRUE(run.waitForFolderOpen(music()));
    ASSERT_TRUE(run.waitForFolderOpenIn(music()));
    for (const char* album : {"Alfa", "Beta", "Gamma"})
        removeTree(music() + "/" + album);
    const Ending ending = run.wait();

    EXPECT_FALSE(ending.signalled);
    EXPECT_EQ(ending.number, 1);
    EXPECT_EQ(readFile(errors), "File not found.\n");
    EXPECT_TRUE(readFile(music() + "/ALBUMS.INF") == oldIndex);
}

} // namespace
} // namespace brimsel::test
