// Destinations whose paths come close to the longest one the system takes (4,095 bytes on
// Linux): the index, its temporary file and the album folders have longer paths still, but only
// each name by itself must fit. Paths this long are reached only through open folders, so the
// test makes and reads what lies below the destination that way too.
#include "CaseLabel.h"
#include "CliTest.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brimsel::test {
namespace {

// Removes `name` in the open folder `folder`, and all it holds, through open folders only.
void removeAt(int folder, const char* name)
{
    if (unlinkat(folder, name, 0) == 0)
        return;
    const int inside = openat(folder, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inside < 0)
        return;
    DIR* listing = fdopendir(inside);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing))
        if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
            names.push_back(entry->d_name);
    for (const std::string& child : names)
        removeAt(dirfd(listing), child.c_str());
    closedir(listing);
    unlinkat(folder, name, AT_REMOVEDIR);
}

struct LengthCase : LabelledCase {
    std::size_t length; // bytes in the destination's path
};

class LongDestinationTest : public CliTest, public ::testing::WithParamInterface<LengthCase> {
protected:
    void SetUp() override
    {
        // Folders of up to 200 bytes each, down to the length asked for.
        destination = dir.path();
        while (destination.size() < GetParam().length) {
            const std::size_t left = GetParam().length - destination.size() - 1;
            destination += "/" + std::string(std::min<std::size_t>(left, 200), 'c');
            ASSERT_EQ(mkdir(destination.c_str(), 0755), 0) << std::strerror(errno);
        }
        ASSERT_EQ(destination.size(), GetParam().length);
        folder = open(destination.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        // An album whose own path is longer than any path the system takes, with two discs.
        ASSERT_EQ(mkdirat(folder, Album, 0755), 0);
        const int album = openat(folder, Album, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(album, 0);
        EXPECT_EQ(mkdirat(album, "CD1", 0755), 0);
        EXPECT_EQ(mkdirat(album, "cd2", 0755), 0);
        close(album);
    }
    void TearDown() override
    {
        if (folder >= 0) {
            removeAt(folder, Album);
            unlinkat(folder, "ALBUMS.INF", 0);
            close(folder);
        }
    }
    /// The index in the destination; empty when there is none.
    std::string indexHere() const
    {
        const int fd = openat(folder, "ALBUMS.INF", O_RDONLY | O_CLOEXEC);
        std::string bytes(60000, '\0');
        const ssize_t got = fd >= 0 ? read(fd, bytes.data(), bytes.size()) : -1;
        if (fd >= 0)
            close(fd);
        bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return bytes;
    }

    static constexpr const char* Album = "Un album il cui percorso supera ogni limite";
    std::string destination;
    int folder = -1;
};

TEST_P(LongDestinationTest, TakesTheIndex)
{
    const CliResult dryRun = run({"--dry-run", destination});
    EXPECT_EQ(dryRun.exitCode, 0) << dryRun.out;
    EXPECT_NE(dryRun.out.find(std::string(" 2  ") + Album + "\n"), std::string::npos) << dryRun.out;

    const CliResult built = run({"--yes", "--title", "Lungo", destination});
    EXPECT_EQ(built.exitCode, 0) << built.err;
    const std::string index = indexHere();
    ASSERT_EQ(index.size(), 2 * 260u);
    EXPECT_EQ(index.substr(261, std::strlen(Album)), Album);
    EXPECT_EQ(index[516], 2) << "both disc folders counted";

    const CliResult again = run({"--yes", destination});
    EXPECT_EQ(again.exitCode, 0) << again.err << "an index that is there is replaced as well";
    EXPECT_EQ(indexHere()[0], 0) << "no title this time";
}

// 4,078 bytes leave no room for the temporary file's name, 4,084 exactly room for
// "/ALBUMS.INF", 4,095 none at all.
INSTANTIATE_TEST_SUITE_P(Lengths, LongDestinationTest,
                         ::testing::Values(LengthCase{{"Bytes4078"}, 4078}, LengthCase{{"Bytes4084"}, 4084},
                                           LengthCase{{"Bytes4095"}, 4095}),
                         ByLabel());

} // namespace
} // namespace brimsel::test
