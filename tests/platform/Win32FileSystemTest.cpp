/*
 * Runs the Windows file layer against real folders: listing, opening, path joining and writing an
 * index, then the whole build command on top of it. The fixtures build on one another: the first
 * owns a temporary folder, the layer and a codec, the second adds an index file and a layer that
 * records its waits, and the third adds the command and a scripted user. Tests arrange folders and
 * files, call the layer or the command, and then read the folder back to see what was left there.
 * Expectations that depend on the code page, the file system or a scratch drive skip themselves
 * where the system does not provide it.
 */
#include "platform/Win32FileSystem.h"
#include "OpenCodec.h"

#include "CaseLabel.h"
#include "ScriptedFrontEnd.h"
#include "TableText.h"
#include "TempDir.h"
#include "index/CollectionScan.h"
#include "index/ErrorReport.h"
#include "index/IndexBuildCommand.h"
#include "index/Messages.h"
#include "platform/AnsiCodec.h"
#include "platform/Win32Handles.h"
#include "platform/Win32Text.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <windows.h>

namespace brimsel::platform {
namespace {

using test::listNames;
using test::readFile;
namespace msg = messages;

// Everything a listing of `folder` with the requested set 16 delivers, as "name:attributes".
std::string listed(const FileSystem& fs, const std::string& folder)
{
    // Without a sieve, so what comes back is the layer's own choice of entries.
    const ListingStart start = fs.list(folder, Attribute::Directory, nullptr);
    std::string text;
    // The error number goes into the text, so a comparison that fails shows why the listing did
    // not start.
    if (!start.listing)
        return "failed " + std::to_string(start.error);
    DirEntry entry;
    while (start.listing->next(entry))
        text += (text.empty() ? "" : " ") + entry.name + ':' + std::to_string(entry.attributes);
    return text;
}

// The expectations about names hold for Windows-1252, the code page the player reads.
bool onWindows1252()
{
    return GetACP() == 1252;
}

// Scans the temporary folder the way a build does and gives the result as one text, "name:discs"
// for an album and "|" between albums.
class Win32FolderTest : public ::testing::Test {
protected:
    std::string albums()
    {
        // A new table for each call, so albums from an earlier scan cannot show up in a later one.
        AlbumTable table;
        table.resetToTitle("", false);
        const std::unique_ptr<OpenFolder> folder = fs.openFolder(dir.path());
        // A text that no expected result equals, so a folder that does not open fails the
        // comparison instead of crashing the scan.
        if (!folder)
            return "(no folder)";
        ScanAlbums(*folder, codec, table);
        return test::albumsOf(table);
    }

    test::TempDir dir;
    Win32FileSystem fs;
    AnsiCodec codec = brimsel::test::openCodec();
};

// --- Attribute sets --------------------------------------------------------------------------

struct FolderAttributes : test::LabelledCase {
    // Bits the folder gets on top of the directory bit.
    DWORD extra;
};

// Takes its parameter through WithParamInterface because Win32FolderTest already derives from
// testing::Test. TestWithParam would bring in that base a second time.
class AttributeSetTest : public Win32FolderTest, public ::testing::WithParamInterface<FolderAttributes> {};

TEST_P(AttributeSetTest, AnyBitBesidesTheDirectoryBitMakesNoAlbumAndNoDisc)
{
    // The bit is put on an album and on one of two disc folders. Album must vanish from the
    // result, and Plain must count CD1 but not CD2, which gives "Plain:1".
    const DWORD extra = GetParam().extra;
    dir.mkdir("Album", {extra});
    dir.mkdir("Plain/CD1");
    dir.mkdir("Plain/CD2", {extra});
    // Read back from the system, because a file system may drop a bit or add one, and the checks
    // below would then test some other set. With the read-only bit the set is 16 + 1 = 17, and the
    // listing is searched for "Album:17".
    const DWORD reported = GetFileAttributesW(dir.wide("Album").c_str());
    if (reported != (FILE_ATTRIBUTE_DIRECTORY | extra))
        GTEST_SKIP() << "this system keeps attribute set " << reported << " instead of " << (16 | extra);

    // The listing reports the set exactly as the system does, unless it passes the entry over.
    const bool special = (extra & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
    const std::string entry = "Album:" + std::to_string(reported);
    // Compares two truths: the entry is listed exactly when it is neither hidden nor system. The
    // other bits leave it in the listing, so it is the scan that has to turn such a folder away.
    EXPECT_EQ(listed(fs, dir.path()).find(entry) != std::string::npos, !special) << listed(fs, dir.path());

    EXPECT_EQ(albums(), "Plain:1") << "neither an album with that bit nor a disc folder with it counts";
}

INSTANTIATE_TEST_SUITE_P(Windows, AttributeSetTest,
                         ::testing::Values(FolderAttributes{"ReadOnly", FILE_ATTRIBUTE_READONLY},
                                           FolderAttributes{"Hidden", FILE_ATTRIBUTE_HIDDEN},
                                           FolderAttributes{"System", FILE_ATTRIBUTE_SYSTEM},
                                           FolderAttributes{"HiddenSystem",
                                                            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM},
                                           FolderAttributes{"Archive", FILE_ATTRIBUTE_ARCHIVE},
                                           FolderAttributes{"NotContentIndexed", FILE_ATTRIBUTE_NOT_CONTENT_INDEXED}),
                         test::ByLabel());

TEST_F(Win32FolderTest, ListingDeliversFilesAndTheDotEntriesAndPassesOverHiddenOnes)
{
    dir.mkdir("Album");
    dir.write("notes.txt");
    dir.write("secret.txt", {}, {FILE_ATTRIBUTE_HIDDEN});
    // The order of a listing is the system's own, so entries are searched for one by one and the
    // whole text is not compared.
    const std::string all = listed(fs, dir.path());
    EXPECT_NE(all.find(".:16"), std::string::npos) << all;
    EXPECT_NE(all.find("..:16"), std::string::npos) << all;
    EXPECT_NE(all.find("Album:16"), std::string::npos) << all;
    // The number is left open here, as the system may give a new file attributes of its own, such
    // as the archive bit.
    EXPECT_NE(all.find("notes.txt:"), std::string::npos) << all;
    EXPECT_EQ(all.find("secret.txt"), std::string::npos) << all;

    // Asking for hidden entries too delivers them.
    const ListingStart start = fs.list(dir.path(), Attribute::Directory | Attribute::Hidden, nullptr);
    ASSERT_TRUE(start.listing);
    DirEntry entry;
    bool sawSecret = false;
    // Once true, sawSecret stays true, while the loop goes on to the end of the listing.
    while (start.listing->next(entry))
        sawSecret = sawSecret || (entry.name == "secret.txt" && (entry.attributes & Attribute::Hidden));
    EXPECT_TRUE(sawSecret);
}

TEST_F(Win32FolderTest, ListingTellsTheSieveEachEntrysKind)
{
    dir.mkdir("Album");
    dir.write("file.txt");
    std::string seen;
    // The sieve is asked with name and kind, and its answer decides whether the entry is
    // delivered. The test keeps two records: seen holds what the sieve was told, delivered what
    // came out of next(). file.txt has to be in the first and absent from the second.
    const ListingStart start = fs.list(dir.path(), Attribute::Directory, [&](std::string_view name, EntryKind kind) {
        // Other names, such as the dot entries, are let through without being noted.
        if (name == "Album" || name == "file.txt")
            seen += std::string(name)
                + (kind == EntryKind::Folder     ? "=folder "
                       : kind == EntryKind::File ? "=file "
                                                 : "=? ");
        return name != "file.txt" ? EntryNeed::Decisive : EntryNeed::None;
    });
    ASSERT_TRUE(start.listing);
    DirEntry entry;
    std::string delivered;
    while (start.listing->next(entry))
        delivered += entry.name + ' ';
    EXPECT_NE(seen.find("Album=folder"), std::string::npos) << seen;
    EXPECT_NE(seen.find("file.txt=file"), std::string::npos) << seen;
    EXPECT_EQ(delivered.find("file.txt"), std::string::npos) << "what the sieve rejects is not delivered";
}

TEST_F(Win32FolderTest, AFolderThatCannotBeListedFailsWithTheSystemsError)
{
    const ListingStart start = fs.list(dir.path() + "\\missing", Attribute::Directory, nullptr);
    EXPECT_FALSE(start.listing);
    // When no listing starts, the pointer is empty and the system's error number stands beside it.
    EXPECT_EQ(start.error, ERROR_PATH_NOT_FOUND);
}

TEST_F(Win32FolderTest, DiscFoldersAreCountedByNameInAnyCaseAndOnlyAsFolders)
{
    // cd1 and Cd2 make the 2. Disc1 has another name, CD3 is a file, and CD5 does not count
    // either. The gap before it is not the reason, since a folder holding CD4 alone counts as one
    // disc in the code page test below.
    dir.mkdir("Album/cd1");
    dir.mkdir("Album/Cd2");
    dir.mkdir("Album/CD5");
    dir.mkdir("Album/Disc1");
    dir.write("Album/CD3", "a file");
    EXPECT_EQ(albums(), "Album:2");
}

// --- Names outside the code page -------------------------------------------------------------

TEST_F(Win32FolderTest, NamesOutsideTheCodePageAreConvertedAndTheirFoldersStillCounted)
{
    if (!onWindows1252())
        GTEST_SKIP() << "the expected names are those of code page 1252, not " << GetACP();
    // Windows allows no "?" in a file name, so a disc count behind a converted name shows that the
    // folder was opened by its real name and not by the converted one.
    dir.mkdir("Dvo\xC5\x99\xC3\xA1k/CD1");
    dir.mkdir("Dvo\xC5\x99\xC3\xA1k/CD2");
    dir.mkdir("\xC3\x88lite/cd1");
    dir.mkdir("\xF0\x9F\x8E\xB5 Hits/CD1");
    dir.mkdir("\xF0\x9F\x8E\xB5 Hits/CD2");
    dir.mkdir("\xF0\x9F\x8E\xB5 Hits/CD3");
    dir.mkdir("\xE6\x97\xA5\xE6\x9C\xAC/CD4");
    // One "?" for each character the code page lacks, then sorted by those bytes.
    EXPECT_EQ(albums(), "? Hits:3|??:1|Dvo?\xE1k:2|\xC8lite:1");
}

TEST_F(Win32FolderTest, ANameWithALoneSurrogateStillOpensItsFolder)
{
    // The name in the extended UTF-8 the file layer gives it.
    const std::string name = narrowName(L"Lone\xD800");
    // Creating the folder is not proof enough: the name must also come back unchanged from the
    // listing, or the scan would be tested with a different name.
    if (!CreateDirectoryW(dir.wide(name).c_str(), nullptr) || listNames(dir.path()) != name)
        GTEST_SKIP() << "this file system does not keep such a name";
    dir.mkdir(name + "/CD1");
    dir.mkdir(name + "/CD2");
    EXPECT_EQ(albums(), "Lone?:2");
}

// --- A drive letter and a colon ----------------------------------------------------------------

// A drive letter with a colon, like "M:", that names a scratch volume whose root may be filled
// and emptied by the test; tools/cross-test.sh makes one under Wine.
const char* scratchDrive()
{
    const char* drive = std::getenv("BRIMSEL_TEST_DRIVE");
    // An unset variable and an empty one both give null, so the caller has one thing to check.
    return (drive && *drive) ? drive : nullptr;
}

TEST(Win32DriveTest, ADriveLetterWithAColonBuildsInThatDrivesRoot)
{
    const char* drive = scratchDrive();
    if (!drive)
        GTEST_SKIP() << "BRIMSEL_TEST_DRIVE names no scratch drive";
    // The backslash matters: "M:" alone means the current folder of that drive to Windows, while
    // "M:\" is its root. The layer is given the bare "M:" below and has to reach the same root.
    const std::string root = std::string(drive) + "\\";
    // Stops before anything is created, as the test compares the root's whole listing and removes
    // the names it made.
    ASSERT_EQ(listNames(root), "") << "the scratch drive must start empty";
    CreateDirectoryW(wideName(root + "Root Album").c_str(), nullptr);
    CreateDirectoryW(wideName(root + "Root Album\\CD1").c_str(), nullptr);

    Win32FileSystem fs;
    AnsiCodec codec = brimsel::test::openCodec();
    EXPECT_EQ(listed(fs, drive), "Root Album:16") << "a drive's root lists no \".\" or \"..\"";

    IndexBuildCommand command(fs, codec);
    test::ScriptedFrontEnd ui;
    EXPECT_EQ(command.run(BuildRequest{drive, false, {}}, ui).outcome, BuildOutcome::Written);
    EXPECT_EQ(test::albumsOf(command.table()), "Root Album:1");
    // One album makes a file of two records.
    EXPECT_EQ(readFile(root + "ALBUMS.INF").size(), 2 * sizeof(TAlbumRecord));
    EXPECT_GT(fs.openFolder(drive)->freeSpace(), 0);

    // The checks since the folders were made are EXPECTs, so a failed one still lets the test get
    // here. An ASSERT would leave the drive filled, and the next run would stop at the check that
    // it is empty.
    test::removeTree(root + "Root Album");
    test::removeTree(root + "ALBUMS.INF");
}

// --- Folder test, existence test, free space, paths --------------------------------------------

TEST_F(Win32FolderTest, FolderAndExistenceTests)
{
    dir.mkdir("Album");
    dir.write("ALBUMS.INF");
    // A folder with the index's own name, to tell "something is there" from "a file is there".
    dir.mkdir("Other/ALBUMS.INF");
    const std::string base = dir.path();
    EXPECT_TRUE(fs.isFolder(base));
    EXPECT_TRUE(fs.isFolder(base + "\\Album"));
    EXPECT_FALSE(fs.isFolder(base + "\\ALBUMS.INF"));
    EXPECT_FALSE(fs.isFolder(base + "\\missing"));
    EXPECT_TRUE(fs.fileExists(base + "\\ALBUMS.INF").exists);
    EXPECT_FALSE(fs.fileExists(base + "\\Other\\ALBUMS.INF").exists) << "a folder of that name counts as absent";
    EXPECT_FALSE(fs.fileExists(base + "\\Album\\ALBUMS.INF").exists);
}

TEST_F(Win32FolderTest, FreeSpaceIsAskedForTheFolderItself)
{
    EXPECT_GT(freeSpaceAt(dir.path()), 0);
    EXPECT_GT(freeSpaceAt(dir.path() + "\\"), 0);
    EXPECT_GT(freeSpaceAt("."), 0) << "a relative path names the volume it lies on";
    // -1 keeps a failed query apart from a full volume, which has 0 bytes free.
    EXPECT_EQ(freeSpaceAt(dir.path() + "\\missing"), -1) << "a failed query";
    EXPECT_GT(fs.openFolder(".")->freeSpace(), 0);
    EXPECT_FALSE(fs.openFolder(dir.path() + "\\missing")) << "no folder to open";
}

// While a build holds the folder open, nobody may remove it or move it away, so the path the
// user gave names the folder read until the index is in place. Should a system let it go all
// the same, the index is not put at the path that names another folder by then.
TEST_F(Win32FolderTest, AFolderHeldOpenStaysWhereItIsOrGetsNoIndex)
{
    // The test has two endings, chosen by whether the system lets the held folder be moved. In
    // both, placeError() tells whether the path still names the folder that was opened, with 0 for
    // yes.
    dir.mkdir("Musica/Alfa");
    const std::unique_ptr<OpenFolder> folder = fs.openFolder(dir / "Musica");
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->placeError(), 0);

    // Holding Musica open must not lock what lies in it. The removal also empties the folder,
    // which lets the last two checks expect empty listings.
    const bool removed = RemoveDirectoryW(dir.wide("Musica\\Alfa").c_str()) != 0;
    EXPECT_TRUE(removed) << "what is inside may change";
    const bool moved = MoveFileW(dir.wide("Musica").c_str(), dir.wide("Altrove").c_str()) != 0;
    // The system refused the move, so the path is still good and the index must arrive under it.
    if (!moved) {
        EXPECT_EQ(folder->placeError(), 0);
        EXPECT_EQ(folder->writeFile("ALBUMS.INF", "nuovo", Replace::No).status, WriteStatus::Written);
        EXPECT_EQ(readFile(dir / "Musica\\ALBUMS.INF"), "nuovo");
        return;
    }
    // A new folder takes the old name, so the path exists again but leads somewhere else. Checking
    // merely that the path exists would miss this.
    dir.mkdir("Musica");
    EXPECT_EQ(folder->placeError(), ERROR_FILE_NOT_FOUND);
    // The write has to fail without leaving a file in either folder, neither in the one now at the
    // path nor in the one that was moved.
    const WriteResult written = folder->writeFile("ALBUMS.INF", "nuovo", Replace::No);
    EXPECT_EQ(written.status, WriteStatus::Failed);
    EXPECT_EQ(written.error.text, "File not found");
    EXPECT_EQ(listNames(dir / "Musica"), "");
    EXPECT_EQ(listNames(dir / "Altrove"), "");
}

// A folder as the user may give it, and the index path expected from it.
struct JoinCase {
    const char* folder;
    const char* joined;
};

TEST(Win32JoinTest, AddsOneSeparatorWhereNoneEnds)
{
    const Win32FileSystem fs;
    // A slash at the end counts as a separator just as a backslash does, and where one has to be
    // added it is a backslash. "M:" gets one as well, because "M:ALBUMS.INF" would name a file in
    // the drive's current folder and not in its root.
    for (const JoinCase& c :
         {JoinCase{"C:\\Music", "C:\\Music\\ALBUMS.INF"}, JoinCase{"C:\\Music\\", "C:\\Music\\ALBUMS.INF"},
          JoinCase{"C:/Music/", "C:/Music/ALBUMS.INF"}, JoinCase{"M:", "M:\\ALBUMS.INF"},
          JoinCase{"\\\\server\\share", "\\\\server\\share\\ALBUMS.INF"}})
        EXPECT_EQ(fs.join(c.folder, "ALBUMS.INF"), c.joined) << c.folder;
}

// --- Writing the index ---------------------------------------------------------------------------

class Win32WriteTest : public Win32FolderTest {
protected:
    std::string index() const { return dir / "ALBUMS.INF"; }
    // For a file that is not there Windows returns INVALID_FILE_ATTRIBUTES, which has every bit
    // set. A test for a single bit therefore needs a check beside it that the file exists.
    DWORD indexAttributes() const { return GetFileAttributesW(dir.wide("ALBUMS.INF").c_str()); }

    // Opens the index the way a program that reads it might: without delete sharing, which
    // stops it being replaced while open.
    FileHandle holdIndex() const
    {
        return FileHandle(CreateFileW(dir.wide("ALBUMS.INF").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    }

    /// Writes the index in the temporary folder through `layer`, the folder held open.
    WriteResult write(Win32FileSystem& layer, std::string_view contents, Replace replace)
    {
        return writeIn(layer, dir.path(), contents, replace);
    }
    // Takes the folder as an argument because the path length tests write to a folder inside the
    // temporary one.
    static WriteResult writeIn(Win32FileSystem& layer, const std::string& folder, std::string_view contents,
                               Replace replace)
    {
        // The folder is held open for this one write and released on return, so a test can look at
        // it or change it afterwards.
        const std::unique_ptr<OpenFolder> open = layer.openFolder(folder);
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. The line
        // below therefore has to deal with a null folder itself.
        EXPECT_TRUE(open) << folder;
        return open ? open->writeFile("ALBUMS.INF", contents, replace) : WriteResult{WriteStatus::Failed, {}};
    }

    // The numbers the layer passed to its wait hook, in order. It stays empty when the layer never
    // had to wait.
    std::vector<int> waits;
    // The hook given to this layer notes the number and returns at once.
    Win32FileSystem counted{[this](int attempt) { waits.push_back(attempt); }};
};

TEST_F(Win32WriteTest, CreatesTheIndexAndNothingElse)
{
    const WriteResult result = write(counted, "new contents", Replace::Yes);
    EXPECT_EQ(result.status, WriteStatus::Written);
    EXPECT_EQ(readFile(index()), "new contents");
    // The folder's whole listing is compared, so a temporary file left behind by the write would
    // fail the test.
    EXPECT_EQ(listNames(dir.path()), "ALBUMS.INF");
}

TEST_F(Win32WriteTest, ReplacesAnExistingIndexWhichThenHasNormalAttributes)
{
    // Hidden and system attributes do not protect an index from being replaced, unlike the
    // read-only attribute, which is tested further down.
    dir.write("ALBUMS.INF", "old", {FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM});
    EXPECT_EQ(write(counted, "new", Replace::Yes).status, WriteStatus::Written);
    EXPECT_EQ(readFile(index()), "new");
    // The mask leaves other bits, such as archive, out of the comparison.
    EXPECT_EQ(indexAttributes() & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), 0u);
    EXPECT_EQ(listNames(dir.path()), "ALBUMS.INF");
}

// Without Replace::Yes, an index that is there is another program's, written since the caller
// looked: it stays as it is.
TEST_F(Win32WriteTest, WithoutReplaceAnIndexThatIsThereStays)
{
    dir.write("ALBUMS.INF", "old");
    EXPECT_EQ(write(counted, "new", Replace::No).status, WriteStatus::Exists);
    EXPECT_EQ(readFile(index()), "old");
    EXPECT_EQ(listNames(dir.path()), "ALBUMS.INF");
}

// A folder that is there but may not be listed, and one that has gone, each end a build: the
// first told as a refusal, the second as a folder not found.
TEST(Win32ListingErrorTest, AccessDeniedIsRefusedNotGone)
{
    const Win32FileSystem fs;
    EXPECT_EQ(fs.classifyListingError(ERROR_ACCESS_DENIED), ListingError::Refused);
    EXPECT_EQ(fs.classifyListingError(ERROR_PATH_NOT_FOUND), ListingError::Gone);
    // ERROR_DIRECTORY means that the path names something other than a folder, so for a build the
    // folder is as good as gone. An error that fits neither group, here ERROR_CRC, counts as a
    // plain failure.
    EXPECT_EQ(fs.classifyListingError(ERROR_DIRECTORY), ListingError::Gone);
    EXPECT_EQ(fs.classifyListingError(ERROR_CRC), ListingError::Failed);
}

TEST_F(Win32WriteTest, AReadOnlyIndexIsRefusedBeforeAnythingIsWritten)
{
    // Replace::Yes does not override the read-only attribute: the file keeps both its contents and
    // the attribute.
    dir.write("ALBUMS.INF", "old", {FILE_ATTRIBUTE_READONLY});
    const WriteResult refused = write(counted, "new", Replace::Yes);
    EXPECT_EQ(refused.status, WriteStatus::CannotCreate);
    EXPECT_EQ(refused.error.code, 0) << "the layer's own rule, no system error";
    EXPECT_EQ(readFile(index()), "old");
    EXPECT_TRUE(indexAttributes() & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(listNames(dir.path()), "ALBUMS.INF");
}

TEST_F(Win32WriteTest, AFolderNamedLikeTheIndexIsRefused)
{
    dir.mkdir("ALBUMS.INF");
    const WriteResult refused = write(counted, "new", Replace::Yes);
    EXPECT_EQ(refused.status, WriteStatus::CannotCreate);
    EXPECT_EQ(refused.error.code, 0) << "the layer's own rule, no system error";
    EXPECT_EQ(listNames(dir.path()), "ALBUMS.INF");
    EXPECT_TRUE(indexAttributes() & FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(Win32WriteTest, AnIndexHeldOpenIsTriedAgainThenReportedWithTheSystemsError)
{
    dir.write("ALBUMS.INF", "old");
    // Held until the test ends, so no attempt can succeed.
    const FileHandle reader = holdIndex();
    ASSERT_TRUE(reader);

    const WriteResult result = write(counted, "new", Replace::Yes);
    EXPECT_EQ(result.status, WriteStatus::Failed);
    EXPECT_EQ(result.error.code, ERROR_ACCESS_DENIED);
    EXPECT_EQ(result.error.text, "File access denied");
    // The hook is called with 2, 3, 4 and 5: the first attempt is made without a wait, and the
    // layer gives up after the fifth.
    EXPECT_EQ(waits, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(readFile(index()), "old");
    EXPECT_EQ(listNames(dir.path()), "ALBUMS.INF") << "the temporary file is removed";
}

TEST_F(Win32WriteTest, AnIndexReleasedWhileWaitingIsReplaced)
{
    dir.write("ALBUMS.INF", "old");
    FileHandle reader = holdIndex();
    ASSERT_TRUE(reader);
    // Lets go of the index at the first wait, so that a later attempt finds it free. The reader is
    // not const for this reason.
    Win32FileSystem releasing([&](int) { reader.reset(); });

    EXPECT_EQ(write(releasing, "new", Replace::Yes).status, WriteStatus::Written);
    EXPECT_EQ(readFile(index()), "new");
    EXPECT_EQ(listNames(dir.path()), "ALBUMS.INF");
}

// A folder inside the temporary one whose path is exactly `length` characters long.
std::wstring folderOfLength(const test::TempDir& dir, std::size_t length)
{
    // The 1 is for the backslash. With a temporary folder of 40 characters and a length of 248,
    // the name is 248 - 40 - 1 = 207 times x. The length must exceed that of the temporary folder
    // by at least 2, since the subtraction is unsigned and would wrap around.
    const std::wstring path = dir.wide() + L"\\" + std::wstring(length - dir.wide().size() - 1, L'x');
    // Made past the system's usual limit for folders, which is shorter than that for files.
    CreateDirectoryW((L"\\\\?\\" + path).c_str(), nullptr);
    return path;
}

TEST_F(Win32WriteTest, AnIndexPathOf259CharactersIsWritten)
{
    // "ALBUMS.INF" has 10 characters and the separator is one more, so a folder of 259 - 11 = 248
    // characters gives an index path of exactly 259.
    const std::wstring folder = folderOfLength(dir, MaxPathCharacters - 11);
    const std::string path = fs.join(narrowName(folder), "ALBUMS.INF");
    // Guards the sum above: if the index name or the limit changed, the test would otherwise miss
    // the boundary unnoticed.
    ASSERT_EQ(wideName(path).size(), MaxPathCharacters);
    EXPECT_EQ(writeIn(counted, narrowName(folder), "new", Replace::Yes).status, WriteStatus::Written);
    EXPECT_EQ(listNames(narrowName(folder)), "ALBUMS.INF");
}

TEST_F(Win32WriteTest, ALongerIndexPathIsRefusedAndNothingIsCreated)
{
    // One character more than in the test before: 249 + 11 = 260, the first length that is
    // refused.
    const std::wstring folder = folderOfLength(dir, MaxPathCharacters - 10);
    const std::string path = fs.join(narrowName(folder), "ALBUMS.INF");
    ASSERT_EQ(wideName(path).size(), MaxPathCharacters + 1);
    const WriteResult refused = writeIn(counted, narrowName(folder), "new", Replace::Yes);
    EXPECT_EQ(refused.status, WriteStatus::CannotCreate);
    EXPECT_EQ(refused.error.code, 0) << "the layer's own rule, no system error";
    // The prefix lets the folder be listed although its path is past the usual limit.
    EXPECT_EQ(listNames(narrowName(L"\\\\?\\" + folder)), "");
}

// --- The whole command over the Windows layer --------------------------------------------------

class Win32CommandTest : public Win32WriteTest {
protected:
    // Runs the command on the temporary folder. Answers the user is to give must be put into ui
    // before this call.
    BuildResult build() { return command.run(BuildRequest{dir.path(), false, {}}, ui); }
    // Refers to the layer and the codec of the base fixtures, which are constructed before this
    // member and destroyed after it.
    IndexBuildCommand command{counted, codec};
    test::ScriptedFrontEnd ui;
};

TEST_F(Win32CommandTest, ReplacesAnExistingIndexAfterYes)
{
    dir.mkdir("Album/CD1");
    dir.write("ALBUMS.INF", "old");
    ui.answers = {MessageAnswer::Yes};
    EXPECT_EQ(build().outcome, BuildOutcome::Written);
    // The question comes first and the success message last, with nothing between them.
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{std::string(msg::ReplaceExisting), std::string(msg::Created)}));
    // The file must hold the table's image byte for byte, with nothing left of the old contents.
    EXPECT_EQ(readFile(index()), command.table().fileImage());
}

TEST_F(Win32CommandTest, AReadOnlyIndexIsMessage4AndStaysAsItWas)
{
    dir.mkdir("Album");
    dir.write("ALBUMS.INF", "old", {FILE_ATTRIBUTE_READONLY});
    // The question is still asked for a read-only index. The refusal follows after the Yes, when
    // the write is tried.
    ui.answers = {MessageAnswer::Yes};
    EXPECT_EQ(build().outcome, BuildOutcome::Refused);
    EXPECT_EQ(ui.texts(),
              (std::vector<std::string>{std::string(msg::ReplaceExisting), std::string(msg::CannotCreate)}));
    EXPECT_EQ(readFile(index()), "old");
    EXPECT_EQ(listNames(dir.path()), "ALBUMS.INF Album");
}

TEST_F(Win32CommandTest, AFailedWriteEndsWithTheErrorsTextAndKeepsTheOldIndex)
{
    dir.write("ALBUMS.INF", "old");
    // Keeps the index from being replaced until the test ends, so the build runs out of attempts.
    const FileHandle reader = holdIndex();
    ASSERT_TRUE(reader);
    ui.answers = {MessageAnswer::Yes};
    const BuildResult result = build();
    EXPECT_EQ(result.outcome, BuildOutcome::IoFailed);
    // The report adds the full stop: the layer's own text is "File access denied".
    EXPECT_EQ(standardErrorReportText(result.error.text), "File access denied.");
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{std::string(msg::ReplaceExisting)})) << "no success message";
    EXPECT_EQ(readFile(index()), "old");
}

} // namespace
} // namespace brimsel::platform
