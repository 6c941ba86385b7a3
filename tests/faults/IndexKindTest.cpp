// An ALBUMS.INF that is no regular file: a symbolic link (to a terminal multiplexer, to another
// user's file) or a device node. Opening a device can have effects of its own (a new terminal, a
// tape rewound), so the real program, traced by strace, must not open such an entry at all, not
// even to tell what replacing it would change; and replacing it replaces the entry itself, never
// what a link leads to, with no permission bits taken from there.
#include "CaseLabel.h"
#include "CliTest.h"
#include "Tracing.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace brimsel::test {
namespace {

const std::string OtherContents = "di un altro";

// A file anybody may write, beside the collection.
bool writeOther(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const bool written = fd >= 0 && write(fd, OtherContents.data(), OtherContents.size()) > 0 && fchmod(fd, 0666) == 0;
    if (fd >= 0)
        close(fd);
    return written;
}

struct KindCase : LabelledCase {
    /// Makes ALBUMS.INF at the path given; false when this machine does not allow it.
    bool (*make)(const std::string& index);
};

class IndexKindTest : public CliTest, public ::testing::WithParamInterface<KindCase> {
protected:
    void SetUp() override
    {
        dir.mkdir("Musica/Alfa/CD1");
        if (!GetParam().make(music() + "/ALBUMS.INF"))
            GTEST_SKIP() << "this machine cannot make the entry: " << std::strerror(errno);
    }
};

TEST_P(IndexKindTest, IsNeverOpened)
{
    if (const std::string why = straceUnavailable(); !why.empty())
        GTEST_SKIP() << why;
    for (const char* option : {"--dry-run", "--no"}) {
        const std::vector<std::string> opened =
            traceCalls({BRIMSEL_INDEX_EXE, option, music()}, "open,openat,open_tree,openat2");
        for (const std::string& call : opened)
            EXPECT_EQ(call.find("ALBUMS.INF"), std::string::npos) << option << ": " << call;
    }
    const CliResult dryRun = run({"--dry-run", music()});
    EXPECT_EQ(dryRun.exitCode, 0);
    EXPECT_NE(dryRun.out.find("Verrebbe sostituito: " + music()
                              + "/ALBUMS.INF\n"
                                "ALBUMS.INF esistente: non è un indice valido: non è un file regolare.\n"),
              std::string::npos)
        << dryRun.out;
}

TEST_P(IndexKindTest, IsReplacedItself)
{
    struct stat before {};
    ASSERT_EQ(lstat((music() + "/ALBUMS.INF").c_str(), &before), 0);
    const mode_t mask = umask(0);
    umask(mask);

    const CliResult built = run({"--yes", music()});
    EXPECT_EQ(built.exitCode, 0) << built.err;
    struct stat after {};
    ASSERT_EQ(lstat((music() + "/ALBUMS.INF").c_str(), &after), 0);
    EXPECT_TRUE(S_ISREG(after.st_mode));
    EXPECT_EQ(after.st_mode & 07777, 0666 & ~mask) << "a new file's bits, none of what the entry led to";
    EXPECT_EQ(index().size(), 2 * 260u);
    EXPECT_EQ(listNames(music()), "ALBUMS.INF Alfa");
    struct stat other {};
    if (lstat((dir / "altro").c_str(), &other) == 0) {
        EXPECT_EQ(readFile(dir / "altro"), OtherContents) << "what the link led to is left alone";
        EXPECT_EQ(other.st_mode & 07777, 0666);
    }
}

bool linkTo(const char* target, const std::string& index)
{
    return symlink(target, index.c_str()) == 0;
}

const KindCase Kinds[] = {
    {{"LinkToTerminalMultiplexer"}, [](const std::string& index) { return linkTo("/dev/ptmx", index); }},
    {{"LinkToAnotherFile"},
     [](const std::string& index) {
         // A copy of the other file's bits would let anybody write the index.
         return writeOther(index.substr(0, index.rfind('/')) + "/../altro") && linkTo("../altro", index);
     }},
    {{"DanglingLink"}, [](const std::string& index) { return linkTo("nessuno", index); }},
    {{"DeviceNode"}, [](const std::string& index) { return mknod(index.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
    {{"Fifo"}, [](const std::string& index) { return mkfifo(index.c_str(), 0666) == 0; }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, IndexKindTest, ::testing::ValuesIn(Kinds), ByLabel());

} // namespace
} // namespace brimsel::test
