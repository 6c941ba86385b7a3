// Another program writes ALBUMS.INF while the real brimsel-index is past its check for one and
// has not yet put its own in place: strace holds the program at the flush of the new index,
// and the test writes the other index meanwhile. An index the user was never
// asked about is never replaced: it leads to the question as if it had been there all along.
#include "CaseLabel.h"
#include "Mounts.h"
#include "TempDir.h"
#include "Tracing.h"

#include <fstream>
#include <gtest/gtest.h>

namespace brimsel::test {
namespace {

enum class Medium { Ext4, Fuse };

struct AppearingCase : LabelledCase {
    Medium medium;
    const char* answer; ///< the option that answers the question; empty for none
    int exitCode;
    bool replaced;
};

const std::string OtherIndex = "indice di un altro programma";

class AppearingIndexTest : public ::testing::TestWithParam<AppearingCase> {
protected:
    void SetUp() override
    {
        if (const std::string why = straceUnavailable(); !why.empty())
            GTEST_SKIP() << why;
        folder = dir / "Musica";
        if (GetParam().medium == Medium::Fuse) {
            mount_ = mountFailing(dir.mkdir("disco"), dir.mkdir("montato"), {});
            if (!mount_->mounted())
                GTEST_SKIP() << mount_->error();
            folder = dir / "montato/Musica";
        }
        dir.mkdir(folder.substr(dir.path().size() + 1) + "/Alfa/CD1");
    }

    TempDir dir;
    std::unique_ptr<FuseMount> mount_;
    std::string folder;
};

TEST_P(AppearingIndexTest, LeadsToTheQuestion)
{
    std::vector<std::string> command{BRIMSEL_INDEX_EXE, folder};
    if (*GetParam().answer)
        command.insert(command.begin() + 1, GetParam().answer);
    const std::string errors = dir / "errori";
    InjectedRun run(command, "fsync:delay_enter=2000000:when=1", errors);
    // The new index is open, so the check for an existing one is over.
    ASSERT_TRUE(run.waitForFileOpenIn(folder));
    std::ofstream(folder + "/ALBUMS.INF", std::ios::binary) << OtherIndex;
    const Ending ending = run.wait();

    EXPECT_FALSE(ending.signalled);
    EXPECT_EQ(ending.number, GetParam().exitCode);
    EXPECT_NE(readFile(errors).find("File ALBUMS.INF esistente. Sostituirlo ?"), std::string::npos) << readFile(errors);
    const std::string index = readFile(folder + "/ALBUMS.INF");
    if (GetParam().replaced)
        EXPECT_EQ(index.size(), 2 * 260u);
    else
        EXPECT_EQ(index, OtherIndex);
    EXPECT_EQ(listNames(folder), "ALBUMS.INF Alfa") << "nothing beside the index";
}

INSTANTIATE_TEST_SUITE_P(Answers, AppearingIndexTest,
                         ::testing::Values(AppearingCase{{"Ext4_No"}, Medium::Ext4, "--no", 3, false},
                                           AppearingCase{{"Ext4_NoTerminal"}, Medium::Ext4, "", 3, false},
                                           AppearingCase{{"Ext4_Yes"}, Medium::Ext4, "--yes", 0, true},
                                           AppearingCase{{"Fuse_No"}, Medium::Fuse, "--no", 3, false},
                                           AppearingCase{{"Fuse_Yes"}, Medium::Fuse, "--yes", 0, true}),
                         ByLabel());

} // namespace
} // namespace brimsel::test
