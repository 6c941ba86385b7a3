// Paths as POSIX and Windows write them, taken apart the one way every part of the program uses.
#include "platform/Paths.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

namespace brimsel::platform {
namespace {

// One path with the answers expected from the four functions that take it apart. In the rows
// below, folderPart followed by lastName gives the path back unchanged, whereas parent drops
// trailing separators.
struct PathCase : test::LabelledCase {
    PathStyle style;
    const char* path;
    // Length in bytes of the part that has no parent, including its separator if there is one: 3
    // for "c:\", 2 for "c:" and 0 for a relative path.
    std::size_t root;
    const char* parent;
    const char* folderPart;
    const char* lastName;
};

class PathPartsTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathPartsTest, RootParentFolderAndName)
{
    const PathCase& c = GetParam();
    EXPECT_EQ(pathRootLength(c.path, c.style), c.root);
    EXPECT_EQ(parentFolderOf(c.path, c.style), c.parent);
    EXPECT_EQ(folderPartOf(c.path, c.style), c.folderPart);
    EXPECT_EQ(lastNameOf(c.path, c.style), c.lastName);
}

// The share's root counts two backslashes, "nas", a backslash, "musica" and a backslash, 13 bytes
// in all, or 12 when the path ends at the share name. In that shorter path the parent is empty,
// yet the last name is still "musica", because the name is cut at the last separator whatever the
// root is.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathPartsTest,
    ::testing::Values(PathCase{{"PosixRoot"}, PathStyle::Posix, "/", 1, "", "/", ""},
                      PathCase{{"PosixFolder"}, PathStyle::Posix, "/a/b", 1, "/a", "/a/", "b"},
                      PathCase{{"PosixTopFolder"}, PathStyle::Posix, "/a", 1, "/", "/", "a"},
                      PathCase{{"PosixTrailingSeparator"}, PathStyle::Posix, "/a/b/", 1, "/a", "/a/b/", ""},
                      PathCase{{"PosixRelative"}, PathStyle::Posix, "a/b//", 0, "a", "a/b//", ""},
                      PathCase{{"PosixBareName"}, PathStyle::Posix, "a", 0, "", "", "a"},
                      PathCase{{"PosixEmpty"}, PathStyle::Posix, "", 0, "", "", ""},
                      PathCase{{"PosixBackslashIsAName"}, PathStyle::Posix, "a\\b", 0, "", "", "a\\b"},
                      PathCase{{"DriveRoot"}, PathStyle::Windows, "c:\\", 3, "", "c:\\", ""},
                      PathCase{{"DriveAlone"}, PathStyle::Windows, "c:", 2, "", "c:", ""},
                      PathCase{{"DriveFolder"}, PathStyle::Windows, "c:\\a\\b", 3, "c:\\a", "c:\\a\\", "b"},
                      PathCase{{"DriveTopFolder"}, PathStyle::Windows, "c:/a", 3, "c:/", "c:/", "a"},
                      PathCase{{"DriveRelative"}, PathStyle::Windows, "c:name", 2, "c:", "c:", "name"},
                      PathCase{{"CurrentDriveRoot"}, PathStyle::Windows, "\\", 1, "", "\\", ""},
                      PathCase{{"CurrentDriveFolder"}, PathStyle::Windows, "\\Musica", 1, "\\", "\\", "Musica"},
                      PathCase{{"Share"},
                               PathStyle::Windows,
                               "\\\\nas\\musica\\Verdi",
                               13,
                               "\\\\nas\\musica\\",
                               "\\\\nas\\musica\\",
                               "Verdi"},
                      PathCase{{"ShareRoot"}, PathStyle::Windows, "\\\\nas\\musica", 12, "", "\\\\nas\\", "musica"}),
    test::ByLabel());

TEST(PathsTest, JoinAddsOneSeparator)
{
    EXPECT_EQ(joinPath("/a/", "b", PathStyle::Posix), "/a/b");
    EXPECT_EQ(joinPath("/", "b", PathStyle::Posix), "/b");
    EXPECT_EQ(joinPath("a", "b", PathStyle::Posix), "a/b");
    // An empty folder adds no separator, since "/b" would turn a relative name into one at the
    // root.
    EXPECT_EQ(joinPath("", "b", PathStyle::Posix), "b");
    EXPECT_EQ(joinPath("c:", "b", PathStyle::Windows), "c:\\b") << "a drive's root";
    // The separators already in the folder stay as written; the one added is the style's own.
    EXPECT_EQ(joinPath("c:/a", "b", PathStyle::Windows), "c:/a\\b");
}

TEST(PathsTest, LiesInComparesNamesAsTheSystemDoes)
{
    EXPECT_TRUE(pathLiesIn("/media/usb/Musica", "/media/usb", PathStyle::Posix));
    // A folder lies in itself, and a trailing separator on either side makes no difference.
    EXPECT_TRUE(pathLiesIn("/media/usb", "/media/usb/", PathStyle::Posix));
    EXPECT_FALSE(pathLiesIn("/media/usb2", "/media/usb", PathStyle::Posix)) << "a name's start is no folder";
    EXPECT_FALSE(pathLiesIn("/Media/usb", "/media", PathStyle::Posix));
    // In the Windows style, letter case and the two kinds of separator are both ignored.
    EXPECT_TRUE(pathLiesIn("D:/Musica", "d:\\", PathStyle::Windows));
    EXPECT_TRUE(pathLiesIn("c:\\CAFÉ\\x", "C:\\café", PathStyle::Windows)) << "Latin-1 letters in either case";
    EXPECT_TRUE(pathLiesIn("c:Musica", "c:", PathStyle::Windows)) << "a name after the drive lies in its parent";
    EXPECT_TRUE(pathLiesIn("C:Musica\\x", "c:\\", PathStyle::Windows)) << "and in the drive's root";
    EXPECT_FALSE(pathLiesIn("c:Musica", "d:", PathStyle::Windows));
}

TEST(PathsTest, FoldsAsciiAndLatinOneLettersOnly)
{
    // The multiplication sign sits among the Latin-1 capitals but is no letter, so it must stay.
    // The last letter stays too, because its capital form lies outside Latin-1.
    EXPECT_EQ(foldedName("ÀÉÎ×Þ AZ az Ÿ"), "àéî×þ az az Ÿ");
    // The first 0xC3 is followed by X, which cannot continue it, so X is still folded. The next
    // 0xC3 is alone as well, and the final pair C3 80 is a capital letter that folds to C3 A0.
    EXPECT_EQ(foldedName("\xC3X\xC3\xC3\x80"), "\xC3x\xC3\xC3\xA0")
        << "a byte that starts no character is passed over alone";
}

} // namespace
} // namespace brimsel::platform
