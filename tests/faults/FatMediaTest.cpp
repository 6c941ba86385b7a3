// brimsel-index on a FAT medium like the player's, through fusefat: a file system that keeps no
// permission bits and refuses to set them, and that the index may nearly fill.
#include "CaseLabel.h"
#include "CliTest.h"
#include "ExpectedLines.h"
#include "Mounts.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace brimsel::test {
namespace {

using namespace lines;

// A fresh FAT image mounted in the temporary folder, with the collection in "Musica" on it.
class FatMediaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mount_ = mountFatImage(dir / "stick.img", dir.mkdir("stick"));
        if (!mount_->mounted())
            GTEST_SKIP() << mount_->error();
    }
    CliResult run(const std::vector<std::string>& args) { return runCli(args, fs, codec); }
    std::string music() const { return dir / "stick/Musica"; }
    std::string index() const { return readFile(music() + "/ALBUMS.INF"); }
    // TempDir's own helpers set modes, which FAT refuses.
    void addAlbums(int from, int to) const
    {
        for (int n = from; n <= to; ++n)
            std::filesystem::create_directories(music() + "/Album" + std::to_string(n));
    }
    std::uint64_t freeBytes() const
    {
        struct statvfs info {};
        return statvfs(music().c_str(), &info) == 0 ? std::uint64_t{info.f_bavail} * info.f_frsize : 0;
    }
    /// What one file of a single byte takes from the free space.
    std::uint64_t clusterSize() const
    {
        const std::uint64_t before = freeBytes();
        std::ofstream(dir / "stick/sonda") << "x";
        const std::uint64_t after = freeBytes();
        unlink((dir / "stick/sonda").c_str());
        return before - after;
    }
    /// Fills the medium with a file until exactly `left` bytes are free.
    void leaveFree(std::uint64_t left) const
    {
        const std::uint64_t free = freeBytes();
        ASSERT_GE(free, left);
        std::ofstream(dir / "stick/riempitivo", std::ios::binary) << std::string(free - left, '\0');
        ASSERT_EQ(freeBytes(), left);
    }
    /// Unmounts the medium and tells whether fsck.fat finds its file system sound.
    bool soundAfterUnmount()
    {
        mount_.reset();
        return checkFatImage(dir / "stick.img");
    }

    TempDir dir;
    platform::NativeFileSystem fs;
    platform::AnsiCodec codec = openCodec();
    std::unique_ptr<FuseMount> mount_;
};

TEST_F(FatMediaTest, TheIndexIsCreatedAndReplaced)
{
    addAlbums(1, 2);
    const CliResult created = run({"--yes", music()});
    EXPECT_EQ(created.exitCode, 0) << created.err;
    EXPECT_EQ(created.out, Created);
    const std::string first = index();
    EXPECT_EQ(first.size() % 260, 0u);
    EXPECT_GT(first.size(), 0u);

    addAlbums(3, 3);
    const CliResult replaced = run({"--yes", music()});
    EXPECT_EQ(replaced.exitCode, 0) << replaced.err;
    EXPECT_EQ(replaced.out, Created);
    EXPECT_EQ(index().size(), first.size() + 260) << "the new album is in";
    EXPECT_EQ(listNames(music()), "ALBUMS.INF Album1 Album2 Album3") << "no temporary file is left";
    EXPECT_TRUE(soundAfterUnmount());
}

struct NearlyFull : LabelledCase {
    int clustersShort; // how many clusters less than the new index takes are left free
    bool replaced;
};

class NearlyFullTest : public FatMediaTest, public ::testing::WithParamInterface<NearlyFull> {};

// The old index keeps its clusters until the new one is complete, so the new one must fit in
// what is free beside it; the free-space test before writing sees to the rest.
TEST_P(NearlyFullTest, ReplacesWhenTheNewIndexFitsBesideTheOld)
{
    // Eight records fill more than one cluster of the image, so a cluster short is a real
    // shortage and not an empty medium.
    addAlbums(1, 8);
    ASSERT_EQ(run({"--yes", music()}).exitCode, 0);
    const std::string old = index();
    addAlbums(9, 9);
    const std::uint64_t cluster = clusterSize();
    ASSERT_GT(cluster, 0u);
    const std::uint64_t newSize = old.size() + 260;
    const std::uint64_t clusters = (newSize + cluster - 1) / cluster;
    ASSERT_GE(clusters, 2u);
    leaveFree((clusters - GetParam().clustersShort) * cluster);

    const CliResult result = run({"--yes", music()});
    if (GetParam().replaced) {
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, Created);
        EXPECT_EQ(index().size(), newSize);
    } else {
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err.find(NoSpace), std::string::npos) << result.err;
        EXPECT_EQ(index(), old);
    }
    EXPECT_EQ(listNames(music()), "ALBUMS.INF Album1 Album2 Album3 Album4 Album5 Album6 Album7 Album8 Album9");
    EXPECT_TRUE(soundAfterUnmount());
}

INSTANTIATE_TEST_SUITE_P(Space, NearlyFullTest,
                         ::testing::Values(NearlyFull{{"JustEnoughForTheNewIndex"}, 0, true},
                                           NearlyFull{{"AClusterShort"}, 1, false}),
                         ByLabel());

} // namespace
} // namespace brimsel::test
