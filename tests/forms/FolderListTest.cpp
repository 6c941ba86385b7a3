// The folder dialog's list: its lines, the subfolders it lists and their order, and what
// closing the dialog hands back.
#include "forms/FolderList.h"

#include "CaseLabel.h"
#include "platform/FakeFileSystem.h"

#include <gtest/gtest.h>

namespace brimsel::forms {
namespace {

// "text>path@level" for each line, the shown folder marked with "*".
std::string describe(const std::vector<FolderItem>& items)
{
    std::string text;
    for (const FolderItem& item : items)
        text += (text.empty() ? "" : " | ") + std::string(item.role == FolderItem::Role::Shown ? "*" : "") + item.text
            + ">" + item.path + "@" + std::to_string(item.level);
    return text;
}

// One row of the list test. The inner braces in each row fill the label of the base class; the
// subfolders are bare names, not paths, and the expected lines are written in the form describe()
// gives.
struct ListCase : test::LabelledCase {
    platform::PathStyle style;
    const char* shown;
    std::vector<std::string> subfolders;
    const char* lines;
};

class FolderListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(FolderListTest, ShowsTheChainFromTheRootThenTheSubfolders)
{
    // The path style comes from the row and not from the machine, so the drive and share rows run
    // alongside the Posix ones.
    EXPECT_EQ(describe(folderListItems(GetParam().shown, GetParam().subfolders, GetParam().style)), GetParam().lines);
}

// Levels count from the root at 0, and subfolders stand one level below the shown folder. For
// "/home/anna" with "Musica" that gives the root at 0, home at 1, anna at 2 with the star, then
// Musica at 3, its path joined to the shown one. A share's root is server and share name together,
// so Jazz is at level 1 and not 2. An empty folder gives no lines even when subfolders are passed.
INSTANTIATE_TEST_SUITE_P(
    Folders, FolderListTest,
    ::testing::Values(
        ListCase{{"PosixFolder"},
                 platform::PathStyle::Posix,
                 "/home/anna",
                 {"Musica"},
                 "/>/@0 | home>/home@1 | *anna>/home/anna@2 | Musica>/home/anna/Musica@3"},
        ListCase{{"PosixRoot"}, platform::PathStyle::Posix, "/", {"home"}, "*/>/@0 | home>/home@1"},
        // Enough lines that the list grows while the subfolders are added.
        ListCase{{"ManySubfolders"},
                 platform::PathStyle::Posix,
                 "/m",
                 {"a", "b", "c", "d", "e"},
                 "/>/@0 | *m>/m@1 | a>/m/a@2 | b>/m/b@2 | c>/m/c@2 | d>/m/d@2 | e>/m/e@2"},
        ListCase{{"DriveFolder"},
                 platform::PathStyle::Windows,
                 "c:\\Musica\\Rock",
                 {"Live"},
                 "c:\\>c:\\@0 | Musica>c:\\Musica@1 | *Rock>c:\\Musica\\Rock@2 | Live>c:\\Musica\\Rock\\Live@3"},
        ListCase{{"DriveRoot"}, platform::PathStyle::Windows, "d:\\", {"Dati"}, "*d:\\>d:\\@0 | Dati>d:\\Dati@1"},
        ListCase{{"Share"},
                 platform::PathStyle::Windows,
                 "\\\\nas\\musica\\Jazz",
                 {},
                 "\\\\nas\\musica\\>\\\\nas\\musica\\@0 | *Jazz>\\\\nas\\musica\\Jazz@1"},
        ListCase{{"NameThatIsNotUtf8"},
                 platform::PathStyle::Posix,
                 "/media/Caf\xE9",
                 {},
                 "/>/@0 | media>/media@1 | *Caf\xE9>/media/Caf\xE9@2"},
        ListCase{{"NoFolderAtAll"}, platform::PathStyle::Posix, "", {"x"}, ""}),
    test::ByLabel());

TEST(SubfoldersTest, PlainAndReadOnlyFoldersWithoutRegardToCaseHiddenAndSystemOnesLeftOut)
{
    namespace A = platform::Attribute;
    // Compared byte by byte, "Gamma" would come before "beta"; the order expected below ignores
    // case. "ALPHA" and "Alpha" differ only in case, and both must be kept as separate folders.
    platform::FakeFileSystem fs;
    fs.addFolder("/m");
    fs.addFolder("/m/beta");
    fs.addFolder("/m/Alpha");
    fs.add("/m/Gamma", A::Directory | A::ReadOnly);
    fs.add("/m/Nascosta", A::Directory | A::Hidden);
    fs.add("/m/Sistema", A::Directory | A::System);
    fs.add("/m/file.mp3", A::Archive);
    fs.addFolder("/m/ALPHA");
    EXPECT_EQ(subfoldersOf(fs, "/m"), (std::vector<std::string>{"ALPHA", "Alpha", "beta", "Gamma"}));
    // A folder that does not exist gives an empty list and not an exception.
    EXPECT_TRUE(subfoldersOf(fs, "/manca").empty());
}

struct HandBackCase : test::LabelledCase {
    platform::PathStyle style;
    const char* shown;
    const char* handedBack;
};

class HandBackTest : public ::testing::TestWithParam<HandBackCase> {};

TEST_P(HandBackTest, RemovesOneTrailingSeparator)
{
    EXPECT_EQ(handedBackFolder(GetParam().shown, GetParam().style), GetParam().handedBack);
}

// The Posix root keeps its only separator, since removing it would leave an empty path, while a
// drive root does lose its backslash and comes back as "c:". Just one separator goes, so "/home//"
// becomes "/home/".
INSTANTIATE_TEST_SUITE_P(
    Folders, HandBackTest,
    ::testing::Values(HandBackCase{{"Folder"}, platform::PathStyle::Posix, "/home/anna/Musica", "/home/anna/Musica"},
                      HandBackCase{{"OneSeparatorRemoved"}, platform::PathStyle::Posix, "/home/anna/", "/home/anna"},
                      HandBackCase{{"OnlyOneRemoved"}, platform::PathStyle::Posix, "/home//", "/home/"},
                      HandBackCase{{"PosixRootStays"}, platform::PathStyle::Posix, "/", "/"},
                      HandBackCase{{"EmptyStaysEmpty"}, platform::PathStyle::Posix, "", ""},
                      HandBackCase{{"DriveRootWithoutItsBackslash"}, platform::PathStyle::Windows, "c:\\", "c:"},
                      HandBackCase{{"DriveFolder"}, platform::PathStyle::Windows, "c:\\Musica", "c:\\Musica"}),
    test::ByLabel());

} // namespace
} // namespace brimsel::forms
