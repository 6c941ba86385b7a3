// A folder that takes no new file: a read-only medium, a folder marked immutable, a file system
// without a free inode. The new index cannot be made beside the old one, so nothing is written,
// not even over an ALBUMS.INF that could itself be written in place, and the user is told the
// system's reason after "Impossibile creare il file ALBUMS.INF.".
#include "CaseLabel.h"
#include "CliTest.h"
#include "ExpectedLines.h"
#include "Mounts.h"
#include "Tracing.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

namespace brimsel::test {
namespace {

using lines::CannotCreate;

// An inode flag that binds even root (immutable, append only) on a folder or a file; cleared
// again when the object goes, so that the test's folder can be removed.
class InodeFlag {
public:
    InodeFlag(std::string path, int flag) : path_(std::move(path)), flag_(flag) { set_ = change(true); }
    ~InodeFlag()
    {
        if (set_)
            change(false);
    }
    InodeFlag(const InodeFlag&) = delete;
    InodeFlag& operator=(const InodeFlag&) = delete;

    bool set() const { return set_; }
    const std::string& error() const { return error_; }

private:
    bool change(bool on)
    {
        const int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        bool done = fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | flag_ : flags & ~flag_;
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!done)
            error_ = "cannot change the inode flags of " + path_ + ": " + std::strerror(errno);
        if (fd >= 0)
            close(fd);
        return done;
    }

    std::string path_;
    int flag_;
    bool set_ = false;
    std::string error_;
};

enum class Refusal { ReadOnlyMount, ImmutableFolder, NoFreeInode, ImmutableIndex, AppendOnlyIndex, AppendOnlyFolder };

struct RefusalCase : LabelledCase {
    Refusal refusal;
    const char* reason;   // the system's reason, as the run-time library's text
    const char* foretold; // the rule by which a dry run foretells the refusal
};

class RefusingFolderTest : public CliTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // Musica with two albums and an index of them, then made to refuse new files. Returns why
    // that cannot be done here, or nothing.
    std::optional<std::string> prepare()
    {
        dir.mkdir("Musica");
        const Refusal refusal = GetParam().refusal;
        if (refusal == Refusal::ReadOnlyMount || refusal == Refusal::NoFreeInode) {
            const char* options = GetParam().refusal == Refusal::NoFreeInode ? "nr_inodes=16" : "";
            tmpfs_.emplace(music(), options);
            if (!tmpfs_->mounted())
                return tmpfs_->error();
        }
        dir.mkdir("Musica/Alfa/CD1");
        dir.mkdir("Musica/Beta");
        EXPECT_EQ(run({"--yes", music()}).exitCode, 0);
        switch (GetParam().refusal) {
        case Refusal::ReadOnlyMount:
            if (!tmpfs_->makeReadOnly())
                return tmpfs_->error();
            break;
        case Refusal::ImmutableFolder:
            flag_.emplace(music(), FS_IMMUTABLE_FL);
            if (!flag_->set())
                return flag_->error();
            // The index itself could still be rewritten in place, which would leave it torn by
            // a failure midway: it must be left alone all the same.
            EXPECT_EQ(access(indexPath().c_str(), W_OK), 0);
            break;
        case Refusal::NoFreeInode:
            for (int n = 0; n < 100; ++n) {
                const int fd = open((music() + "/pieno" + std::to_string(n)).c_str(), O_WRONLY | O_CREAT, 0644);
                if (fd < 0) {
                    EXPECT_EQ(errno, ENOSPC) << "the inodes run out";
                    break;
                }
                close(fd);
            }
            break;
        // The rename that would put the new index in place is refused, however writable the
        // folder: the temporary file must not be made at all, as it could not be removed from
        // an append-only folder either.
        case Refusal::ImmutableIndex:
        case Refusal::AppendOnlyIndex:
        case Refusal::AppendOnlyFolder:
            flag_.emplace(refusal == Refusal::AppendOnlyFolder ? music() : indexPath(),
                          refusal == Refusal::ImmutableIndex ? FS_IMMUTABLE_FL : FS_APPEND_FL);
            if (!flag_->set())
                return flag_->error();
            break;
        }
        return std::nullopt;
    }

    std::string indexPath() const { return music() + "/ALBUMS.INF"; }

    std::optional<TmpfsMount> tmpfs_;
    std::optional<InodeFlag> flag_;
};

TEST_P(RefusingFolderTest, TheFileLayerRefusesWithTheSystemsReason)
{
    if (const std::optional<std::string> why = prepare())
        GTEST_SKIP() << *why;
    const std::string before = index();
    const std::string names = listNames(music());

    const platform::WriteResult refused =
        fs.openFolder(music())->writeFile("ALBUMS.INF", "nuovo", platform::Replace::Yes);
    EXPECT_EQ(refused.status, platform::WriteStatus::CannotCreate);
    EXPECT_EQ(refused.error.text, GetParam().reason);
    EXPECT_EQ(index(), before);
    EXPECT_EQ(listNames(music()), names);
}

TEST_P(RefusingFolderTest, TheCommandLineSaysMessage4AndTheReason)
{
    if (const std::optional<std::string> why = prepare())
        GTEST_SKIP() << *why;
    const std::string before = index();
    const std::string names = listNames(music());

    const CliResult refused = run({"--yes", music()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.out, "");
    const std::size_t message = refused.err.find(CannotCreate);
    ASSERT_NE(message, std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.substr(message), CannotCreate + GetParam().reason + "\n") << "the reason on the next line";
    EXPECT_EQ(index(), before);
    EXPECT_EQ(listNames(music()), names);
}

// A dry run may write nothing, so it tells beforehand, by the rule that the real run will meet.
TEST_P(RefusingFolderTest, TheDryRunForetellsTheRefusal)
{
    if (const std::optional<std::string> why = prepare())
        GTEST_SKIP() << *why;
    const std::string names = listNames(music());

    const CliResult dryRun = run({"--dry-run", music()});
    EXPECT_EQ(dryRun.exitCode, 1);
    EXPECT_NE(dryRun.out.find("Non verrebbe scritto: " + indexPath() + " (" + GetParam().foretold + ")\n"),
              std::string::npos)
        << dryRun.out;
    EXPECT_EQ(dryRun.out.find("Verrebbe"), std::string::npos) << dryRun.out;
    EXPECT_EQ(listNames(music()), names);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RefusingFolderTest,
    ::testing::Values(
        RefusalCase{{"ReadOnlyMount"}, Refusal::ReadOnlyMount, "File access denied", "file system di sola lettura"},
        RefusalCase{{"ImmutableFolder"}, Refusal::ImmutableFolder, "File access denied", "cartella non scrivibile"},
        RefusalCase{{"NoFreeInode"}, Refusal::NoFreeInode, "Disk full", "nessun inode libero"},
        RefusalCase{{"ImmutableIndex"},
                    Refusal::ImmutableIndex,
                    "File access denied",
                    "ALBUMS.INF immutabile o di sola aggiunta"},
        RefusalCase{{"AppendOnlyIndex"},
                    Refusal::AppendOnlyIndex,
                    "File access denied",
                    "ALBUMS.INF immutabile o di sola aggiunta"},
        RefusalCase{
            {"AppendOnlyFolder"}, Refusal::AppendOnlyFolder, "File access denied", "cartella di sola aggiunta"}),
    ByLabel());

// Where the folder's own flags cannot be read, whether a temporary name could be removed again is
// unknown: the build fails before it makes one, and the old index stays. strace fails the look
// at the append-only folder's flags (the second statx, after the one at the old index).
TEST(UnknownFolderFlagsTest, LeaveNoTemporaryFile)
{
    if (const std::string why = straceUnavailable(); !why.empty())
        GTEST_SKIP() << why;
    TempDir dir;
    dir.mkdir("Musica/Alfa");
    ASSERT_EQ(runProgram({BRIMSEL_INDEX_EXE, "--yes", dir / "Musica"}).number, 0);
    const std::string oldIndex = readFile(dir / "Musica/ALBUMS.INF");
    const InodeFlag appendOnly(dir / "Musica", FS_APPEND_FL);
    if (!appendOnly.set())
        GTEST_SKIP() << appendOnly.error();

    std::string errors;
    const Ending ending =
        runInjected({BRIMSEL_INDEX_EXE, "--yes", dir / "Musica"}, "statx:error=EIO:when=2", {}, &errors);
    EXPECT_FALSE(ending.signalled);
    EXPECT_EQ(ending.number, 1) << errors;
    EXPECT_EQ(listNames(dir / "Musica"), "ALBUMS.INF Alfa");
    EXPECT_TRUE(readFile(dir / "Musica/ALBUMS.INF") == oldIndex);
}

} // namespace
} // namespace brimsel::test
