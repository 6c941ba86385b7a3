/*
 * Runs IndexBuildCommand against a real temporary folder and against a fake file system, then
 * checks the outcome, the messages given to a scripted front end and the bytes of ALBUMS.INF. The
 * index is a row of 260-byte records, the title first and the albums after it. Each of the two
 * fixtures keeps one command for the whole test, so its table carries over from one build to the
 * next, and some tests depend on that. The front end's list of shown messages also accumulates, so
 * tests that build more than once clear it before checking it again.
 */
#include "index/IndexBuildCommand.h"
#include "OpenCodec.h"

#include "CaseLabel.h"
#include "ScriptedFrontEnd.h"
#include "TableText.h"
#include "TempDir.h"
#include "index/Messages.h"
#include "platform/AnsiCodec.h"
#include "platform/FakeFileSystem.h"
#include "platform/NativeFileSystem.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace brimsel {
namespace {

using test::albumsOf;
using test::readFile;
namespace msg = messages;

// A record as the file holds it, for byte-for-byte expectations.
std::string record(std::string_view name, std::int32_t count, std::string_view staleTail = {})
{
    // The longer name goes in first and the real one over it, so the bytes past the real name's
    // end stay behind as they would in a reused table slot. For "Corta" with the tail "lta lunga",
    // the record has length 5 and still holds "Cortalta lunga" in its name bytes.
    TAlbumRecord r;
    r.storeName(std::string(name) + std::string(staleTail));
    r.storeName(name);
    r.setCount(count);
    return std::string(r.bytes());
}

class BuildTest : public ::testing::Test {
protected:
    BuildResult build(std::string destination)
    {
        // Only the destination is replaced: a title set in the request stays in force for later
        // builds of the same test.
        request.destination = std::move(destination);
        return command.run(request, ui);
    }
    BuildResult buildTemp() { return build(dir.path()); }
    std::string index() const { return readFile(dir / "ALBUMS.INF"); }

    test::TempDir dir;
    platform::NativeFileSystem native;
    platform::AnsiCodec codec = brimsel::test::openCodec();
    // Members are initialized in declaration order, so the file system and the codec have to stay
    // above the command that is built from them.
    IndexBuildCommand command{native, codec};
    BuildRequest request;
    test::ScriptedFrontEnd ui;
};

TEST_F(BuildTest, WritesTheTitleAndAlbumsByteForByte)
{
    dir.mkdir("Album/CD1");
    dir.mkdir("Album/CD2");
    request.hasTitle = true;
    request.title = "Coll";

    EXPECT_EQ(buildTemp().outcome, BuildOutcome::Written);
    // Two records of 260 bytes: a length byte, 255 bytes of name and, at offset 256, a 32-bit
    // count with its low byte first. The album's record starts at 260, so its count of 2 discs is
    // at 516.
    std::string expected(520, '\0');
    // The literal is split because a hex escape takes every hex digit that follows: in one piece,
    // the "C" of "Coll" would become part of the escape. The "A" of "Album" needs the same split
    // below.
    expected.replace(0, 5,
                     "\x04"
                     "Coll");
    // The explicit length of 4 keeps the zero bytes, where a string built from the pointer alone
    // would end at the first of them. The title's count is 1 because a title is stored.
    expected.replace(256, 4, std::string("\x01\0\0\0", 4));
    expected.replace(260, 6,
                     "\x05"
                     "Album");
    expected.replace(516, 4, std::string("\x02\0\0\0", 4));
    EXPECT_EQ(index(), expected);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(msg::Created)});
    EXPECT_EQ(ui.shown.at(0).kind, MessageKind::Information);
}

TEST_F(BuildTest, NoTitleAndNoAlbumsIsOneEmptyRecord)
{
    // The title record is written even when it is empty, so the smallest index is 260 bytes and
    // not an empty file.
    EXPECT_EQ(buildTemp().outcome, BuildOutcome::Written);
    EXPECT_EQ(index(), std::string(260, '\0'));
}

TEST_F(BuildTest, DestinationThatIsNoFolder)
{
    const std::string file = dir.write("file.txt", "x");
    for (const std::string& destination : {std::string(), dir / "missing", file}) {
        ui.shown.clear();
        EXPECT_EQ(build(destination).outcome, BuildOutcome::Refused) << destination;
        EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(msg::WrongDirectory)});
        EXPECT_EQ(ui.shown.at(0).kind, MessageKind::Error);
    }
    // A table that has been reset already counts its title record, so 0 shows that the refusal
    // comes before the table is touched.
    EXPECT_EQ(command.table().albumCount(), 0) << "the table is left as it was";
}

// The count is 1 when a title is stored and 0 when the record stays empty, whether the box is
// unchecked or only blanks were typed.
struct TitleCase : test::LabelledCase {
    bool checked;
    const char* typed;
    const char* stored;
    int count;
};

class TitleTest : public BuildTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleTest, StoredAsTypedWhenMoreThanBlanks)
{
    request.hasTitle = GetParam().checked;
    request.title = GetParam().typed;
    ASSERT_EQ(buildTemp().outcome, BuildOutcome::Written);
    EXPECT_EQ(index().substr(0, 260), record(GetParam().stored, GetParam().count));
}

// Tabs and line feeds count as blanks, but blanks around other text are kept. The accented case
// shows the conversion to the code page: é shrinks from two bytes to E9 and the euro sign from
// three bytes to 80.
INSTANTIATE_TEST_SUITE_P(
    Rules, TitleTest,
    ::testing::Values(TitleCase{"Plain", true, "Successi", "Successi", 1},
                      TitleCase{"BlanksKept", true, "  Successi ", "  Successi ", 1},
                      TitleCase{"SpacesOnly", true, "    ", "", 0},
                      TitleCase{"ControlCharactersOnly", true, "\t \n", "", 0},
                      TitleCase{"Unchecked", false, "Ignorato", "", 0},
                      TitleCase{"Accented", true, "Perch\xC3\xA9 \xE2\x82\xAC", "Perch\xE9 \x80", 1},
                      TitleCase{"Sixty", true, "123456789012345678901234567890123456789012345678901234567890",
                                "123456789012345678901234567890123456789012345678901234567890", 1}),
    test::ByLabel());

// Storing a name overwrites only as many bytes as the name has. "Corta" covers the first five of
// "Raccolta lunga" and leaves "lta lunga"; "Alfa" over "Alfabeto" leaves "beto". The file shows
// these remains because records are written whole.
TEST_F(BuildTest, ALaterBuildLeavesTheRemainsOfLongerValues)
{
    request.hasTitle = true;
    request.title = "Raccolta lunga";
    dir.mkdir("Alfabeto");
    ASSERT_EQ(buildTemp().outcome, BuildOutcome::Written);

    // Second build in the same process: a shorter title and, once the folder is renamed, a
    // shorter album name over the same slot.
    request.title = "Corta";
    std::filesystem::rename(test::nativePath(dir / "Alfabeto"), test::nativePath(dir / "Alfa"));
    // The first build left an index in the folder, so this one asks before it replaces it.
    ui.answers = {MessageAnswer::Yes};
    ASSERT_EQ(buildTemp().outcome, BuildOutcome::Written);
    EXPECT_EQ(index(), record("Corta", 1, "lta lunga") + record("Alfa", 0, "beto"));

    // An empty title sets the length to 0 and overwrites no name byte, so all 14 bytes of
    // "Cortalta lunga" survive. The request still holds "Corta", which is ignored while hasTitle
    // is false.
    request.hasTitle = false;
    ui.answers = {MessageAnswer::Yes};
    ASSERT_EQ(buildTemp().outcome, BuildOutcome::Written);
    EXPECT_EQ(index().substr(0, 260), record("", 0, "Cortalta lunga"));
}

TEST_F(BuildTest, ExistingIndexIsReplacedOnlyOnYes)
{
    dir.mkdir("Nuovo");
    const std::string old = record("Vecchio", 0);
    dir.write("ALBUMS.INF", old);

    // The question comes after the scan and before the write, so No leaves the file as it was
    // while the table has already changed.
    ui.answers = {MessageAnswer::No};
    EXPECT_EQ(buildTemp().outcome, BuildOutcome::Kept);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(msg::ReplaceExisting)});
    EXPECT_EQ(ui.shown.at(0).kind, MessageKind::Warning);
    EXPECT_EQ(ui.shown.at(0).buttons, MessageButtons::YesNo);
    EXPECT_EQ(index(), old);
    EXPECT_EQ(albumsOf(command.table()), "Nuovo:0") << "the table holds the new scan all the same";

    ui.shown.clear();
    ui.answers = {MessageAnswer::Yes};
    EXPECT_EQ(buildTemp().outcome, BuildOutcome::Written);
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{std::string(msg::ReplaceExisting), std::string(msg::Created)}));
    EXPECT_EQ(index(), record("", 0) + record("Nuovo", 0));
    EXPECT_EQ(test::listNames(dir.path()), "ALBUMS.INF Nuovo") << "no temporary file is left";
}

#ifndef _WIN32
TEST_F(BuildTest, TheNewIndexKeepsThePermissionsOfTheOldOne)
{
    dir.mkdir("Nuovo");
    // Mode 0640 differs from the 0644 that a new file commonly gets under a umask of 022, so
    // permissions that were not carried over would show.
    dir.write("ALBUMS.INF", record("Vecchio", 0), 0640);
    ui.answers = {MessageAnswer::Yes};
    EXPECT_EQ(buildTemp().outcome, BuildOutcome::Written);
    EXPECT_EQ(index(), record("", 0) + record("Nuovo", 0));
    struct stat info {};
    // st_mode also holds the file type, which the mask 07777 removes before the comparison.
    ASSERT_EQ(stat((dir / "ALBUMS.INF").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << "the new index keeps the permissions of the old one";
}
#endif

// The two refusals come at different points: a read-only index fails only after the user has
// answered Yes, while a folder of that name is refused without a question.
TEST_F(BuildTest, ReadOnlyIndexOrAFolderNamedLikeItCannotBeReplaced)
{
    dir.write("ALBUMS.INF", "vecchio", test::ReadOnlyFile);
    ui.answers = {MessageAnswer::Yes};
    EXPECT_EQ(buildTemp().outcome, BuildOutcome::Refused);
    EXPECT_EQ(ui.texts(),
              (std::vector<std::string>{std::string(msg::ReplaceExisting), std::string(msg::CannotCreate)}));
    EXPECT_EQ(index(), "vecchio");

    test::TempDir other;
    other.mkdir("ALBUMS.INF");
    ui.shown.clear();
    EXPECT_EQ(build(other.path()).outcome, BuildOutcome::Refused);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(msg::CannotCreate)}) << "no question for a folder";
    EXPECT_EQ(test::listNames(other.path()), "ALBUMS.INF");
}

TEST_F(BuildTest, MoreThan199AlbumsWritesNothing)
{
    // With the title, 200 albums would need 201 records, one more than the table's 200.
    for (int i = 0; i < 200; ++i)
        dir.mkdir("Album " + std::to_string(1000 + i));
    EXPECT_EQ(buildTemp().outcome, BuildOutcome::Refused);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(msg::TooManyAlbums)});
    EXPECT_EQ(ui.shown.at(0).kind, MessageKind::Error);
    EXPECT_FALSE(native.fileExists(dir / "ALBUMS.INF").exists);

    // The 199 albums left and the title fill the table exactly: 200 records of 260 bytes are 52000
    // bytes.
    test::removeTree(dir / "Album 1000");
    ui.shown.clear();
    EXPECT_EQ(buildTemp().outcome, BuildOutcome::Written);
    EXPECT_EQ(index().size(), 52000u);
}

TEST_F(BuildTest, RelativeDestinationAndTrailingSeparator)
{
    dir.mkdir("Musica/Album/CD1");
    // The current folder belongs to the whole process, so it is saved here and restored before the
    // checks, or later tests would run inside this test's temporary folder.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(test::nativePath(dir.path()));
    const BuildResult relative = build("Musica");
    // The comma operator sets the answer before the second build runs. That build finds the index
    // the first one wrote and so has to ask.
    const BuildResult trailing = (ui.answers = {MessageAnswer::Yes}, build("Musica/"));
    std::filesystem::current_path(previous);

    EXPECT_EQ(relative.outcome, BuildOutcome::Written);
    EXPECT_EQ(trailing.outcome, BuildOutcome::Written);
    EXPECT_EQ(readFile(dir / "Musica/ALBUMS.INF"), record("", 0) + record("Album", 1));
}

// The fake holds two albums and the request has no title, so an index built here has three
// records, or 780 bytes. The tests on free space and on file size rely on that number.
class FakeBuildTest : public ::testing::Test {
protected:
    FakeBuildTest()
    {
        fake.addFolder("/m");
        fake.addFolder("/m/A");
        fake.addFolder("/m/B");
    }
    BuildResult build() { return command.run(BuildRequest{"/m", false, {}}, ui); }
    platform::FakeFileSystem fake;
    platform::AnsiCodec codec = brimsel::test::openCodec();
    IndexBuildCommand command{fake, codec};
    test::ScriptedFrontEnd ui;
};

TEST_F(FakeBuildTest, FreeSpaceOfExactlyTheIndexSizeIsEnough)
{
    fake.setFreeSpace(3 * 260);
    EXPECT_EQ(build().outcome, BuildOutcome::Written);
    EXPECT_EQ(fake.spaceQueriedFor(), "/m") << "the space is asked for the destination itself";
}

TEST_F(FakeBuildTest, TooLittleOrUnknownSpaceComesBeforeTheQuestion)
{
    fake.add("/m/ALBUMS.INF", platform::Attribute::Archive, "vecchio");
    // 779 bytes is one short of the index, and -1 is how the fake reports that the free space is
    // unknown. Both are refused with the same message.
    for (const std::int64_t space : {std::int64_t{3 * 260 - 1}, std::int64_t{-1}}) {
        fake.setFreeSpace(space);
        ui.shown.clear();
        EXPECT_EQ(build().outcome, BuildOutcome::Refused);
        // An index exists, yet the replace question is missing from the messages: the space check
        // has to come first, so that nobody agrees to a replacement that cannot be made.
        EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(msg::NoSpace)});
        EXPECT_EQ(albumsOf(command.table()), "A:0|B:0") << "the scan ran before the check";
    }
    EXPECT_EQ(fake.contents("/m/ALBUMS.INF"), "vecchio");
}

TEST_F(FakeBuildTest, AFailedWriteIsAnIoErrorWithoutTheSuccessMessage)
{
    fake.failNextWrite({platform::WriteStatus::Failed, platform::IoError::fromCode(platform::DiskFullCode)});
    const BuildResult result = build();
    EXPECT_EQ(result.outcome, BuildOutcome::IoFailed);
    EXPECT_EQ(result.error.text, "Disk full");
    // The command shows nothing itself when a write fails; the error travels back to the caller in
    // the result.
    EXPECT_TRUE(ui.shown.empty());
}

// Another program writes an index after the build found none and before its own is in place:
// the build asks as if it had been there, and keeps it unless the answer is Yes.
TEST_F(FakeBuildTest, AnIndexThatAppearsMeanwhileLeadsToTheQuestion)
{
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        // The file appears only as the write starts, so the build's earlier check finds no index
        // and the write itself has to notice it.
        fake.appearBeforeNextWrite("/m/ALBUMS.INF", "altro");
        ui.shown.clear();
        ui.answers = {answer};
        const BuildResult result = build();
        // Exactly one question is asked per build, even though the index turns up late.
        EXPECT_EQ(ui.replaceQuestionsAbout.size(), 1u);
        ui.replaceQuestionsAbout.clear();
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(result.outcome, BuildOutcome::Kept);
            EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(msg::ReplaceExisting)});
            EXPECT_EQ(fake.contents("/m/ALBUMS.INF"), "altro");
            // The next pass must again start without an index, or its question would come from the
            // ordinary check and not from the late appearance.
            fake.remove("/m/ALBUMS.INF");
        } else {
            EXPECT_EQ(result.outcome, BuildOutcome::Written);
            EXPECT_EQ(ui.texts(),
                      (std::vector<std::string>{std::string(msg::ReplaceExisting), std::string(msg::Created)}));
            EXPECT_EQ(fake.contents("/m/ALBUMS.INF")->size(), 3 * 260u);
        }
    }
}

// A folder that is there but may not be listed is not a folder without albums or discs, nor is
// one that went since it was seen: the build ends as on a failing disk.
TEST_F(FakeBuildTest, AFolderThatCannotBeListedEndsTheBuild)
{
    // The first path makes the listing of the destination fail, the second the listing of an album
    // inside it. Both must give the same outcome, with the error code passed on unchanged.
    for (const char* folder : {"/m", "/m/A"}) {
        for (const int error : {platform::FakeFileSystem::AccessDenied, platform::FakeFileSystem::PathNotFound}) {
            platform::FakeFileSystem closed;
            closed.addFolder("/m");
            closed.addFolder("/m/A");
            closed.makeUnlistable(folder, error);
            IndexBuildCommand closedCommand{closed, codec};
            const BuildResult result = closedCommand.run(BuildRequest{"/m", false, {}}, ui);
            EXPECT_EQ(result.outcome, BuildOutcome::IoFailed) << folder;
            EXPECT_EQ(result.error.code, error) << folder;
            EXPECT_TRUE(ui.shown.empty()) << folder;
            EXPECT_FALSE(closed.contents("/m/ALBUMS.INF")) << folder;
        }
    }
}

// The destination removed and made again while it is read, or just before the index goes in:
// the folder now at that path gets no index, and the build says the folder is not found.
TEST_F(FakeBuildTest, ADestinationReplacedDuringTheBuildGetsNoIndex)
{
    // With "/m" the swap happens as the destination is about to be listed; with "/m/B" it happens
    // as an album is about to be listed, after the destination's listing has already shown that
    // album.
    for (const char* when : {"/m", "/m/B"}) {
        platform::FakeFileSystem swapped;
        swapped.addFolder("/m");
        swapped.addFolder("/m/A");
        swapped.addFolder("/m/B");
        swapped.beforeListing(when, [&swapped] {
            swapped.remove("/m");
            swapped.addFolder("/m");
            swapped.addFolder("/m/Z");
        });
        IndexBuildCommand swappedCommand{swapped, codec};
        const BuildResult result = swappedCommand.run(BuildRequest{"/m", false, {}}, ui);
        EXPECT_EQ(result.outcome, BuildOutcome::IoFailed) << when;
        EXPECT_EQ(result.error.text, "File not found") << when;
        EXPECT_FALSE(swapped.contents("/m/ALBUMS.INF")) << when;
        EXPECT_TRUE(ui.shown.empty()) << when;
    }
}

#ifndef _WIN32
// Runs `body` in a child process whose files may not grow past `limit` bytes, as on a full
// disk; returns the child's exit status.
int withFileSizeLimit(rlim_t limit, const std::function<int()>& body)
{
    // The limit applies to a whole process, so it is set in a child and the test process keeps its
    // own.
    const pid_t child = fork();
    if (child == 0) {
        test::limitFileSize(limit);
        // _exit ends the child here, without running exit handlers or flushing output buffers
        // copied from the parent. Returning instead would let the child carry on with the test and
        // tear down the folder the parent still needs.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and gives -1, which no caller can mistake for
    // success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(BuildTest, AWriteThatFailsPartWayLeavesTheOldIndexAndNoStrayFile)
{
    // Ten albums and the title make 11 records, or 2860 bytes, so the limit of 1000 stops the
    // write part way. The old index, at 260 bytes, is well below it.
    for (int i = 0; i < 10; ++i)
        dir.mkdir("Album " + std::to_string(i));
    const std::string old = record("Vecchio", 1);
    dir.write("ALBUMS.INF", old);

    // Failed expectations in the child would not reach the parent's test results, so the body
    // reduces its checks to an exit status: 0 when the build failed as a full disk, 1 otherwise.
    const int status = withFileSizeLimit(1000, [&] {
        ui.answers = {MessageAnswer::Yes};
        const BuildResult result = buildTemp();
        return result.outcome == BuildOutcome::IoFailed && result.error.text == "Disk full" ? 0 : 1;
    });
    EXPECT_EQ(status, 0) << "the short write is reported as a full disk";
    // The child worked on the same folder on disk, so the parent can check here what the failed
    // write left behind.
    EXPECT_EQ(index(), old);
    EXPECT_EQ(test::listNames(dir.path()).find(".ALBUMS"), std::string::npos);
}
#endif

} // namespace
} // namespace brimsel
