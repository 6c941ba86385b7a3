// The hidden and system bits that Wine and Samba keep in an extended attribute, when reading it
// fails: strace fails the real program's lgetxattr calls. A folder whose attribute could not be
// read is not a folder without one: the build ends as on a failing disk, and the old index stays.
#include "CaseLabel.h"
#include "CliTest.h"
#include "Tracing.h"

#include <gtest/gtest.h>
#include <sys/xattr.h>

namespace brimsel::test {
namespace {

struct AttributeFault : LabelledCase {
    const char* injection; ///< strace's inject expression for lgetxattr
    int exitCode;
    const char* err; ///< standard error, whole
};

class LostAttributeTest : public CliTest, public ::testing::WithParamInterface<AttributeFault> {
protected:
    void SetUp() override
    {
        if (const std::string why = straceUnavailable(); !why.empty())
            GTEST_SKIP() << why;
        dir.mkdir("Musica/Alfa/CD1");
        const std::string hidden = dir.mkdir("Musica/Nascosta");
        if (setxattr(hidden.c_str(), "user.DOSATTRIB", "0x2", 3, 0) != 0)
            GTEST_SKIP() << "this file system keeps no user extended attributes";
        ASSERT_EQ(run({"--yes", music()}).exitCode, 0);
        oldIndex = index();
        ASSERT_EQ(oldIndex.size(), 2 * 260u) << "the hidden folder is no album";
        dir.mkdir("Musica/Beta");
    }

    std::string oldIndex;
};

TEST_P(LostAttributeTest, IsNeverTakenForNoAttribute)
{
    std::string err;
    const Ending ending =
        runInjected({BRIMSEL_INDEX_EXE, "--yes", music()}, std::string("lgetxattr:") + GetParam().injection, {}, &err);
    EXPECT_FALSE(ending.signalled);
    EXPECT_EQ(ending.number, GetParam().exitCode);
    EXPECT_EQ(err, GetParam().err);
    if (GetParam().exitCode != 0) {
        EXPECT_TRUE(index() == oldIndex) << "the old index stays whole, " << index().size() << " bytes";
        return;
    }
    // Alfa and Beta; the hidden folder is still left out.
    EXPECT_EQ(index().size(), 3 * 260u);
    EXPECT_EQ(index().find("Nascosta"), std::string::npos);
}

const std::string Change = "ALBUMS.INF esistente: 1 album nuovo, 0 rimossi, 0 con un numero di CD diverso.\n"
                           "File ALBUMS.INF esistente. Sostituirlo ? sì (--yes)\n";

INSTANTIATE_TEST_SUITE_P(Errors, LostAttributeTest,
                         ::testing::Values(AttributeFault{{"DeviceError"}, "error=EIO", 1, "I/O error 1117.\n"},
                                           AttributeFault{{"NoMemory"}, "error=ENOMEM", 1, "I/O error 8.\n"},
                                           AttributeFault{{"NoAccess"}, "error=EACCES", 1, "File access denied.\n"},
                                           // An interrupted read is made again.
                                           AttributeFault{{"Interrupted"}, "error=EINTR:when=1..3", 0, Change.c_str()}),
                         ByLabel());

} // namespace
} // namespace brimsel::test
