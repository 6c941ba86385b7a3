/*
 * Runs PosixFileSystem, and the OpenFolder objects it hands out, against real files in a temporary
 * folder. The fixture's listing and write helpers go through those two types and turn the outcome
 * into something easy to compare, and the parameterised suites for modes, folders moved away and
 * failed moves build on the same fixture. The umask and the current directory belong to the whole
 * process, so tests that change them put the former value back. The mapping from errno values to
 * IoError is checked on its own, without touching the disk.
 */
#include "platform/PosixFileSystem.h"

#include "CaseLabel.h"
#include "TempDir.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <iomanip>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace brimsel::platform {
namespace {

using test::readFile;

// GoogleTest builds a fresh fixture for each test, so a test starts with its own temporary folder
// and sees no entries made by another.
class PosixFileSystemTest : public ::testing::Test {
protected:
    /// "name=attributes" of every entry delivered for `requested`, in name order.
    std::string listing(AttributeSet requested, const EntrySieve& sieve = {})
    {
        // A system returns directory entries in no set order, so they are gathered in a map, which
        // sorts them by name. The ASSERT macros cannot be used in a function that returns a value,
        // hence the loop tests the listing again before using it. A space follows each entry, the
        // last one included.
        ListingStart start = fs.list(dir.path(), requested, sieve);
        EXPECT_TRUE(start.listing) << start.error;
        std::map<std::string, AttributeSet> found;
        DirEntry entry;
        while (start.listing && start.listing->next(entry))
            found[entry.name] = entry.attributes;
        std::string text;
        for (const auto& [name, attributes] : found)
            text += name + "=" + std::to_string(attributes) + " ";
        return text;
    }
    /// Writes `name` in the temporary folder through the folder held open.
    WriteResult write(const std::string& name, std::string_view contents, Replace replace)
    {
        const std::unique_ptr<OpenFolder> folder = fs.openFolder(dir.path());
        EXPECT_TRUE(folder);
        // A folder that cannot be opened has already failed the test above; returning Failed
        // avoids going through a null pointer.
        return folder ? folder->writeFile(name, contents, replace) : WriteResult{WriteStatus::Failed, {}};
    }

    // Declared before the file system, so the folder is made first and removed last.
    test::TempDir dir;
    PosixFileSystem fs;
};

TEST_F(PosixFileSystemTest, AttributeSetsAsWindowsProgramsWouldSeeThem)
{
    dir.mkdir("cartella");
    dir.mkdir("protetta", 0555);
    dir.mkdir(".nascosta");
    dir.write("file", "", 0644);
    dir.write("solalettura", "", 0444);
    // A link's target is looked up from the folder that holds the link, so these bare names reach
    // the entries beside it, and "nowhere" reaches nothing.
    symlink("cartella", (dir / "link-cartella").c_str());
    symlink("file", (dir / "link-file").c_str());
    symlink("nowhere", (dir / "link-rotto").c_str());
    const AttributeSet all = Attribute::Directory | SpecialAttributes;
    // The numbers are sums: 16 for a folder, 32 for a plain file, 1024 for a link, plus 1 when
    // read-only and 2 when hidden. So .nascosta is 16 + 2 and link-cartella is 1024 + 16. The
    // broken link has no target to be a folder, and stays at 1024.
    EXPECT_EQ(listing(all),
              ".=16 ..=16 .nascosta=18 cartella=16 file=32 link-cartella=1040 link-file=1024 "
              "link-rotto=1024 protetta=17 solalettura=33 ");
    EXPECT_EQ(listing(Attribute::Directory).find(".nascosta"), std::string::npos)
        << "a listing for folders passes over hidden entries";
}

// Wine and Samba keep the hidden and system bits in an attribute; a name starting with "." is
// hidden all the same, as a desktop's trash folder (".Trash-1000", marked as a plain folder by
// Samba) is to anybody who lists the folder.
TEST_F(PosixFileSystemTest, DosAttributeBitsAddToTheLeadingDot)
{
    const std::string system = dir.mkdir("sistema");
    const std::string dotted = dir.mkdir(".Trash-1000");
    // The lengths 3 and 4 leave out the terminating zero of the strings. This first call also
    // finds out whether the file system supports such attributes; once it has succeeded, a failure
    // of the second is a real one.
    if (setxattr(system.c_str(), "user.DOSATTRIB", "0x6", 3, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user extended attributes";
    ASSERT_EQ(setxattr(dotted.c_str(), "user.DOSATTRIB", "0x10", 4, 0), 0) << "a plain folder, by the attribute";
    const AttributeSet all = Attribute::Directory | SpecialAttributes;
    // The value 0x6 adds 4 and 2 to the folder's 16, giving 22. The value 0x10 carries no hidden
    // bit, yet the leading dot still adds 2, giving 18.
    EXPECT_EQ(listing(all), ".=16 ..=16 .Trash-1000=18 sistema=22 ");
}

TEST_F(PosixFileSystemTest, TheSieveRulesEntriesOutByNameAndKind)
{
    dir.mkdir("CD1");
    dir.mkdir("Altro");
    dir.write("CD2");
    // The rfind call with position 0 tests for a prefix. CD1 passes both conditions, Altro fails
    // by its name, and CD2 fails because it is a file.
    const EntrySieve folders = [](std::string_view name, EntryKind kind) {
        return kind == EntryKind::Folder && name.rfind("CD", 0) == 0 ? EntryNeed::Decisive : EntryNeed::None;
    };
    EXPECT_EQ(listing(Attribute::Directory, folders), "CD1=16 ");
}

TEST_F(PosixFileSystemTest, ListingAMissingFolderFails)
{
    const ListingStart start = fs.list(dir / "manca", Attribute::Directory, {});
    // A failure to open is told by a null listing together with the plain errno value, not by an
    // IoError.
    EXPECT_FALSE(start.listing);
    EXPECT_EQ(start.error, ENOENT);
}

TEST_F(PosixFileSystemTest, FolderFileAndFreeSpaceQueries)
{
    dir.mkdir("cartella");
    dir.write("file");
    EXPECT_TRUE(fs.isFolder(dir / "cartella"));
    EXPECT_FALSE(fs.isFolder(dir / "file"));
    EXPECT_FALSE(fs.isFolder(""));
    EXPECT_TRUE(fs.fileExists(dir / "file").exists);
    // A folder does not count as an existing file, so a caller cannot take false to mean that the
    // name is free.
    EXPECT_FALSE(fs.fileExists(dir / "cartella").exists);
    EXPECT_FALSE(fs.fileExists(dir / "manca").exists);
    // A null pointer is the answer for a file, a missing path and an empty one alike.
    EXPECT_FALSE(fs.openFolder(dir / "file"));
    EXPECT_FALSE(fs.openFolder(dir / "manca"));
    EXPECT_FALSE(fs.openFolder(""));
    const std::unique_ptr<OpenFolder> folder = fs.openFolder(dir.path());
    ASSERT_TRUE(folder);
    EXPECT_GT(folder->freeSpace(), 0);
    EXPECT_TRUE(folder->fileExists("file").exists);
    EXPECT_FALSE(folder->fileExists("cartella").exists);
    EXPECT_FALSE(folder->fileExists("manca").exists);
    EXPECT_EQ(fs.join("/a/", "b"), "/a/b");
    EXPECT_EQ(fs.join("/", "b"), "/b");
    EXPECT_EQ(fs.join("a", "b"), "a/b");
}

TEST_F(PosixFileSystemTest, WriteCreatesWithTheUsualPermissions)
{
    // A new file's usual 0666 without the bits of 027 gives 0640. A temporary file left with
    // owner-only permissions would show 0600 here. The old umask is restored before the first
    // assertion that could end the test.
    const mode_t previous = umask(027);
    const WriteResult result = write("ALBUMS.INF", "contenuto", Replace::Yes);
    umask(previous);
    ASSERT_EQ(result.status, WriteStatus::Written);
    EXPECT_EQ(readFile(dir / "ALBUMS.INF"), "contenuto");
    struct stat info {};
    ASSERT_EQ(stat((dir / "ALBUMS.INF").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// The mode given to the old index and the mode expected once it has been replaced.
struct ModeCase : test::LabelledCase {
    mode_t old;
    mode_t replaced;
};

class ReplacedModeTest : public PosixFileSystemTest, public ::testing::WithParamInterface<ModeCase> {};

std::string octal(mode_t mode)
{
    std::ostringstream text;
    // Four digits with leading zeros, so 0640 prints as "0640" and a failure shows modes in the
    // form the cases are written in.
    text << std::oct << std::setw(4) << std::setfill('0') << mode;
    return text.str();
}

// Root replacing a user's index must not hand out a root-owned set-user-ID file: only the
// permission bits of the old file are carried over.
TEST_P(ReplacedModeTest, KeepsThePermissionBitsAlone)
{
    const std::string index = dir.write("ALBUMS.INF", "vecchio", GetParam().old);
    ASSERT_EQ(write("ALBUMS.INF", "nuovo", Replace::Yes).status, WriteStatus::Written);
    EXPECT_EQ(readFile(index), "nuovo");
    struct stat info {};
    ASSERT_EQ(stat(index.c_str(), &info), 0);
    EXPECT_EQ(octal(info.st_mode & 07777), octal(GetParam().replaced));
}

// The bits above 0777 are dropped: 06777 becomes 0777 and 01644 becomes 0644. The 0777 row also
// shows that the mode comes from the old file, as a newly created one would normally have no
// execute bits.
INSTANTIATE_TEST_SUITE_P(Modes, ReplacedModeTest,
                         ::testing::Values(ModeCase{{"Plain"}, 0640, 0640}, ModeCase{{"Everyone"}, 0777, 0777},
                                           ModeCase{{"SetUserAndGroupId"}, 06777, 0777},
                                           ModeCase{{"SetUserIdOwnerOnly"}, 04700, 0700},
                                           ModeCase{{"Sticky"}, 01644, 0644}),
                         test::ByLabel());

TEST_F(PosixFileSystemTest, WriteRefusesFoldersAndReadOnlyFiles)
{
    dir.mkdir("cartella");
    // Renaming over a file needs write permission on its folder, not on the file, so the system
    // itself would let a 0444 file be replaced. The refusal has to come from a check made
    // beforehand.
    dir.write("protetto", "vecchio", 0444);
    // The layer's own rules: no system error to tell.
    for (const char* name : {"cartella", "protetto"}) {
        const WriteResult refused = write(name, "x", Replace::Yes);
        EXPECT_EQ(refused.status, WriteStatus::CannotCreate) << name;
        EXPECT_EQ(refused.error.code, 0) << name;
    }
    EXPECT_EQ(readFile(dir / "protetto"), "vecchio");
    EXPECT_EQ(test::listNames(dir.path()), "cartella protetto") << "no temporary file is left";
}

// Without Replace::Yes, an entry of the name that is there is left alone, however it came.
TEST_F(PosixFileSystemTest, WithoutReplaceAnIndexThatIsThereStays)
{
    const std::string index = dir.write("ALBUMS.INF", "di un altro");
    const WriteResult kept = write("ALBUMS.INF", "nuovo", Replace::No);
    EXPECT_EQ(kept.status, WriteStatus::Exists);
    EXPECT_EQ(readFile(index), "di un altro");
    EXPECT_EQ(test::listNames(dir.path()), "ALBUMS.INF") << "no temporary file is left";

    // With no entry of that name, Replace::No writes the file as usual.
    ASSERT_EQ(write("NUOVO.INF", "nuovo", Replace::No).status, WriteStatus::Written);
    EXPECT_EQ(readFile(dir / "NUOVO.INF"), "nuovo");
}

// What happens to the folder while it is held open: renamed, deleted with its contents, or renamed
// with a new folder then made at the old path.
enum class Away { Moved, Removed, Replaced };

struct AwayCase : test::LabelledCase {
    Away away;
};

class FolderAwayTest : public PosixFileSystemTest, public ::testing::WithParamInterface<AwayCase> {};

// A folder held open is the one opened, wherever it goes: its entries are the ones it had, and
// once its path names it no more, nothing is put in it, nor in whatever now has its path.
TEST_P(FolderAwayTest, NothingIsWrittenOnceItsPathNamesItNoMore)
{
    const std::string path = dir.mkdir("Musica/Alfa");
    const std::unique_ptr<OpenFolder> folder = fs.openFolder(dir / "Musica");
    ASSERT_TRUE(folder);
    // Zero means that the path still leads to the folder held open.
    EXPECT_EQ(folder->placeError(), 0);

    if (GetParam().away == Away::Removed) {
        test::removeTree(dir / "Musica");
    } else {
        ASSERT_EQ(rename((dir / "Musica").c_str(), (dir / "Altrove").c_str()), 0);
        if (GetParam().away == Away::Replaced)
            dir.mkdir("Musica/Beta");
    }
    // ENOENT is expected in the Replaced case too, where the path does exist but leads to another
    // folder. Testing that something is there would not be enough; it has to be the same folder.
    EXPECT_EQ(folder->placeError(), ENOENT);
    if (GetParam().away != Away::Removed) {
        // Alfa is found through the open folder and not through the old path, which by now is
        // missing or leads to a folder that holds Beta.
        const ListingStart moved = folder->listFolder("Alfa", Attribute::Directory, {});
        EXPECT_TRUE(moved.listing) << "the folder held open is reached wherever it went";
    }
    const WriteResult written = folder->writeFile("ALBUMS.INF", "nuovo", Replace::No);
    EXPECT_EQ(written.status, WriteStatus::Failed);
    EXPECT_EQ(written.error.text, "File not found");
    // Empty text means here that no index was written, neither at the old path nor in the folder
    // that was moved.
    EXPECT_EQ(readFile(dir / "Musica/ALBUMS.INF"), "");
    EXPECT_EQ(readFile(dir / "Altrove/ALBUMS.INF"), "");
    EXPECT_EQ(test::listNames(dir.path()),
              GetParam().away == Away::Moved          ? "Altrove"
                  : GetParam().away == Away::Replaced ? "Altrove Musica"
                                                      : "");
}

INSTANTIATE_TEST_SUITE_P(Ways, FolderAwayTest,
                         ::testing::Values(AwayCase{{"Moved"}, Away::Moved}, AwayCase{{"Removed"}, Away::Removed},
                                           AwayCase{{"Replaced"}, Away::Replaced}),
                         test::ByLabel());

// A removed folder lists nothing: its listing fails, so that it is never taken for an empty one.
TEST_F(PosixFileSystemTest, ARemovedFolderHeldOpenCannotBeListed)
{
    dir.mkdir("Musica");
    const std::unique_ptr<OpenFolder> folder = fs.openFolder(dir / "Musica");
    ASSERT_TRUE(folder);
    test::removeTree(dir / "Musica");
    const ListingStart start = folder->list(Attribute::Directory, {});
    DirEntry entry;
    // The failure may show when the listing is opened or at its first read. Both are accepted, and
    // the error is taken from whichever reported it.
    const bool read = start.listing && start.listing->next(entry);
    EXPECT_FALSE(read);
    EXPECT_EQ(start.listing ? start.listing->error() : start.error, ENOENT);
}

TEST_F(PosixFileSystemTest, ALinkIsReadOnlyWhenFollowingIsAsked)
{
    dir.write("indice", std::string(260, '\0'));
    symlink("indice", (dir / "ALBUMS.INF").c_str());
    // A link that is not followed gives NotAFile rather than Failed, so it can be told apart from
    // a file that could not be read.
    EXPECT_EQ(fs.readFile(dir / "ALBUMS.INF", 520, FollowLink::No).status, ReadStatus::NotAFile);
    const ReadResult followed = fs.readFile(dir / "ALBUMS.INF", 520, FollowLink::Yes);
    EXPECT_EQ(followed.status, ReadStatus::Read);
    // The size is that of the target, not the 6 bytes of the name stored in the link.
    EXPECT_EQ(followed.size, 260u);
}

struct ErrnoCase {
    int error;
    int code;
    const char* text;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ErrnoCase. Without it, failures would show the struct as raw bytes.
void PrintTo(const ErrnoCase& c, std::ostream* os)
{
    *os << c.text;
}

class ErrnoMappingTest : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoMappingTest, SystemErrorsReadAsTheRunTimeLibrarysTexts)
{
    const IoError error = ioErrorFromErrno(GetParam().error);
    EXPECT_EQ(error.code, GetParam().code);
    EXPECT_EQ(error.text, GetParam().text);
}

// Several errno values may share one code: a missing folder part and an overlong name both give 3,
// and a full disk and an exhausted quota both give 101. Codes without a text of their own read as
// "I/O error" and the number.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrnoMappingTest,
    ::testing::Values(ErrnoCase{ENOENT, 2, "File not found"}, ErrnoCase{ENOTDIR, 3, "Invalid filename"},
                      ErrnoCase{ENAMETOOLONG, 3, "Invalid filename"}, ErrnoCase{EMFILE, 4, "Too many open files"},
                      ErrnoCase{ENFILE, 4, "Too many open files"}, ErrnoCase{EACCES, 5, "File access denied"},
                      ErrnoCase{EPERM, 5, "File access denied"}, ErrnoCase{EROFS, 5, "File access denied"},
                      ErrnoCase{ENOSPC, 101, "Disk full"}, ErrnoCase{EDQUOT, 101, "Disk full"},
                      ErrnoCase{ENOMEDIUM, 21, "I/O error 21"},
                      // The Windows code for the same condition, never the errno's own number,
                      // which would mean something else there (EIO is 5, "File access denied").
                      ErrnoCase{EIO, 1117, "I/O error 1117"}, ErrnoCase{EFBIG, 223, "I/O error 223"},
                      ErrnoCase{ENOSYS, 50, "I/O error 50"}, ErrnoCase{EOPNOTSUPP, 50, "I/O error 50"},
                      ErrnoCase{ENODEV, 55, "I/O error 55"}, ErrnoCase{EUCLEAN, 1392, "I/O error 1392"},
                      ErrnoCase{ECHRNG, 31, "I/O error 31"}));

TEST(IoErrorTest, NamedCodesAndTheRest)
{
    EXPECT_EQ(ioErrorText(100), "Read beyond end of file");
    EXPECT_EQ(ioErrorText(106), "Invalid numeric input");
    EXPECT_EQ(ioErrorText(32), "I/O error 32");
}

struct MoveCase : test::LabelledCase {
    std::string target;
    int code;
    const char* text;
};

class FailedMoveTest : public PosixFileSystemTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FailedMoveTest, NamesTheErrorAndStaysPut)
{
    dir.write("file");
    // Taken before the attempt, because a refused move must leave the process where it was.
    const std::string before = fs.currentDirectory();
    const std::optional<IoError> refused = fs.changeDirectory(dir / GetParam().target);
    ASSERT_TRUE(refused) << "the move succeeded";
    EXPECT_EQ(refused->code, GetParam().code);
    EXPECT_EQ(refused->text, GetParam().text);
    EXPECT_EQ(fs.currentDirectory(), before);
}

// The 300 letters exceed the 255 bytes that Linux file systems commonly allow in a name, so the
// system refuses the name itself before any question of whether it exists.
INSTANTIATE_TEST_SUITE_P(Targets, FailedMoveTest,
                         ::testing::Values(MoveCase{"MissingFolder", "missing", 2, "File not found"},
                                           MoveCase{"AFile", "file", 3, "Invalid filename"},
                                           MoveCase{"NameTooLong", std::string(300, 'n'), 3, "Invalid filename"}),
                         test::ByLabel());

TEST_F(PosixFileSystemTest, TheCurrentDirectoryMovesAndIsToldAsTheSystemHoldsIt)
{
    const std::string before = fs.currentDirectory();
    // A name that is not UTF-8, as on an old FAT copy, is kept byte for byte.
    const std::string latin1 = dir.mkdir("Caf\xE9");
    // An empty optional means success, so EXPECT_FALSE checks here that the move worked.
    EXPECT_FALSE(fs.changeDirectory(latin1));
    EXPECT_EQ(fs.currentDirectory(), latin1);
    EXPECT_FALSE(fs.changeDirectory(".."));
    // After "..", the path told is the resolved one, not the earlier path with ".." added to it.
    EXPECT_EQ(fs.currentDirectory(), dir.path());
    EXPECT_FALSE(fs.changeDirectory(before));
}

// A current directory removed under the program is still named by the path it had, so that a
// folder dialog can open at the nearest folder above it rather than at the root.
TEST_F(PosixFileSystemTest, ACurrentDirectoryRemovedIsToldByThePathItHad)
{
    const std::string before = fs.currentDirectory();
    const std::string gone = dir.mkdir("Via/Sotto");
    ASSERT_FALSE(fs.changeDirectory(gone));
    ASSERT_EQ(rmdir(gone.c_str()), 0);
    // Asked while the removed folder is still the current one; on Linux getcwd fails in that
    // state, so the path has to be known some other way. The test then moves back before
    // comparing.
    const std::string told = fs.currentDirectory();
    EXPECT_FALSE(fs.changeDirectory(before));
    EXPECT_EQ(told, gone);
}

TEST_F(PosixFileSystemTest, ReadsTheStartOfAFileAndTellsItsWholeSize)
{
    const std::string file = dir.write("ALBUMS.INF", std::string(600, 'x'));
    const ReadResult read = fs.readFile(file, 520, FollowLink::No);
    // Reaching the limit is not an error. The caller gets the first 520 bytes, and a size of 600
    // that shows there was more.
    EXPECT_EQ(read.status, ReadStatus::Read);
    EXPECT_EQ(read.bytes, std::string(520, 'x'));
    EXPECT_EQ(read.size, 600u);

    const ReadResult missing = fs.readFile(dir / "manca", 520, FollowLink::No);
    EXPECT_EQ(missing.status, ReadStatus::Failed);
    EXPECT_EQ(missing.error.text, "File not found");
}

} // namespace
} // namespace brimsel::platform
