// With several directories, each directory's lines follow a line naming it, on each stream that
// it writes to; run in this process.
#include "CliTest.h"
#include "ExpectedLines.h"
#include "cli/DirectoryStreams.h"
#include "platform/FakeFileSystem.h"

#include <gtest/gtest.h>

namespace brimsel {
namespace {

using namespace test::lines;

// Entering a directory prints nothing by itself; the heading waits for the first line on a stream
// and is tracked for each stream apart. So "due", which writes only to err, leaves no trace in
// out, while "tre" is named once on both.
TEST(DirectoryStreamsTest, NameEachDirectoryBeforeItsFirstLineOnEachStream)
{
    std::ostringstream out;
    std::ostringstream err;
    cli::DirectoryStreams streams(out, err, true);
    streams.enter("uno");
    streams.out() << "a\n";
    streams.out() << "b\n";
    streams.enter("due");
    streams.err() << "c\n";
    // The line feed in the name must come out as a backslash and an n, or the heading would break
    // into two lines.
    streams.enter("tre\n");
    streams.err() << "d\n";
    streams.out() << "e\n";
    EXPECT_EQ(out.str(), "Directory: uno\na\nb\nDirectory: tre\\n\ne\n");
    EXPECT_EQ(err.str(), "Directory: due\nc\nDirectory: tre\\n\nd\n");
}

// The false given to the constructor turns headings off, so entering "uno" changes nothing on
// either stream.
TEST(DirectoryStreamsTest, NameNoDirectoryWhenThereIsOnlyOne)
{
    std::ostringstream out;
    std::ostringstream err;
    cli::DirectoryStreams streams(out, err, false);
    streams.enter("uno");
    streams.out() << "a\n";
    streams.err() << "b\n";
    EXPECT_EQ(out.str(), "a\n");
    EXPECT_EQ(err.str(), "b\n");
}

class DirectoryHeadingTest : public test::CliTest {
protected:
    // The slash binds tighter than the plus, so the full path is built before it is joined to the
    // text.
    std::string heading(std::string_view folder) const { return "Directory: " + dir / folder + "\n"; }
};

// One directory succeeds, one is missing, one keeps its old file and one succeeds again, which
// shows that a failure does not stop the run. The exit status is 1, although a kept file alone
// gives 3, as NoHeadingForOneDirectory expects.
TEST_F(DirectoryHeadingTest, NamesTheDirectoryOnEachStreamItWritesTo)
{
    dir.mkdir("Uno/Album");
    dir.mkdir("Tre/Album");
    // Seven bytes are no whole number of 260-byte records, so the file is reported as no index.
    // The standard input is empty and no terminal, and the old file is kept.
    dir.write("Tre/ALBUMS.INF", "vecchio");
    dir.mkdir("Quattro/Album");
    const auto result = run({dir / "Uno", dir / "Manca", dir / "Tre", dir / "Quattro"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, heading("Uno") + Created + heading("Quattro") + Created);
    EXPECT_EQ(result.err,
              heading("Manca") + "Directory inserita incorretta\n" + heading("Tre") + NotAnIndex + Replace + Kept);
}

// The --verbose remarks count as a directory's first line on standard error, so they need the
// heading there as well as the one before the success message on standard output.
TEST_F(DirectoryHeadingTest, CoversWhatVerboseLeftOut)
{
    dir.mkdir("Uno/Album");
    test::mkdirHidden(dir, "Uno/.nascosta");
    dir.mkdir("Due/Album/CD2");
    const auto result = run({"--verbose", dir / "Uno", dir / "Due"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, heading("Uno") + Created + heading("Due") + Created);
    EXPECT_EQ(result.err,
              heading("Uno") + "Cartella esclusa: \".nascosta\" (nascosta)\n" + heading("Due")
                  + "In \"Album\": manca CD1\n");
}

TEST_F(DirectoryHeadingTest, NoHeadingForOneDirectory)
{
    dir.mkdir("Uno/Album");
    dir.write("Uno/ALBUMS.INF", "vecchio");
    const auto result = run({dir / "Uno"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, NotAnIndex + Replace + Kept);
}

TEST_F(DirectoryHeadingTest, DryRunNamesEachDirectoryOnStandardErrorToo)
{
    dir.mkdir("Uno/Album");
    const auto result = run({"--dry-run", dir / "Manca", dir / "Uno"});
    EXPECT_EQ(result.exitCode, 1);
    // "Manca" is named here although it writes no line to standard output. In a dry run the
    // heading does not wait for a first line on this stream; on standard error it still does, so
    // "Uno" is absent there.
    EXPECT_EQ(result.out,
              heading("Manca") + heading("Uno")
                  + "Titolo: (nessuno)\n 0  Album\nVerrebbe creato: " + dir / "Uno/ALBUMS.INF" + "\n");
    EXPECT_EQ(result.err, heading("Manca") + "Directory inserita incorretta\n");
}

// What the disk says when a write fails; only the file layer in memory fails one at will.
class DirectoryHeadingWithFakeTest : public ::testing::Test {
protected:
    DirectoryHeadingWithFakeTest()
    {
        // Each parent comes before its album, and one album apiece gives both directories
        // something to index.
        for (const char* folder : {"/uno", "/uno/Album", "/due", "/due/Album"})
            fs.addFolder(folder);
    }
    test::CliResult run(const std::vector<std::string>& args) { return test::runCli(args, fs, codec); }

    platform::FakeFileSystem fs;
    platform::AnsiCodec codec = test::openCodec();
};

TEST_F(DirectoryHeadingWithFakeTest, CoversTheStandardErrorReport)
{
    // Only the next write fails, so "/uno" takes the error and "/due" is still written. "/uno"
    // then has nothing for standard output and gets no heading there.
    fs.failNextWrite({platform::WriteStatus::Failed, platform::IoError::fromCode(platform::DiskFullCode)});
    const auto result = run({"/uno", "/due"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Directory: /due\n" + Created);
    EXPECT_EQ(result.err, "Directory: /uno\nDisk full.\n");
}

// The system's reason after message 4 belongs to its directory as well.
TEST_F(DirectoryHeadingWithFakeTest, CoversTheReasonAfterCannotCreate)
{
    fs.failNextWrite({platform::WriteStatus::CannotCreate, platform::IoError{5, "File access denied"}});
    const auto result = run({"/uno", "/due"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Directory: /due\n" + Created);
    EXPECT_EQ(result.err, "Directory: /uno\nImpossibile creare il file ALBUMS.INF.\nFile access denied\n");
}

} // namespace
} // namespace brimsel
