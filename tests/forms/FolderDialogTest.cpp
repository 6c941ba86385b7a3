// The folder dialog's rules: the lines of its folder list, the subfolders it lists and their
// order, what closing it hands back, and the drive selector's captions and memory.
#include "forms/FolderDialog.h"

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

// One folder list to build: the folder shown, the names found in it, and the lines expected in the
// form that describe() writes.
struct ListCase : test::LabelledCase {
    PathStyle style;
    const char* shown;
    // Bare names without a path; the list is expected to join them to the shown folder.
    std::vector<std::string> subfolders;
    const char* lines;
};

class FolderListTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(FolderListTest, ShowsTheChainFromTheRootThenTheSubfolders)
{
    EXPECT_EQ(describe(folderListItems(GetParam().shown, GetParam().subfolders, GetParam().style)), GetParam().lines);
}

// Levels count from the root at 0, and subfolders sit one level below the shown folder:
// "/home/anna" puts "home" at 1, "anna" at 2 and "Musica" at 3. A drive or a share is a single
// root line that keeps its trailing backslash, so server and share name are not split into two
// levels. Bytes that are not UTF-8 pass through unchanged in both text and path. An empty shown
// folder gives no lines, even when a subfolder is supplied.
INSTANTIATE_TEST_SUITE_P(
    Folders, FolderListTest,
    ::testing::Values(
        ListCase{{"PosixFolder"},
                 PathStyle::Posix,
                 "/home/anna",
                 {"Musica"},
                 "/>/@0 | home>/home@1 | *anna>/home/anna@2 | Musica>/home/anna/Musica@3"},
        ListCase{{"PosixRoot"}, PathStyle::Posix, "/", {"home"}, "*/>/@0 | home>/home@1"},
        // Enough lines that the list grows while the subfolders are added.
        ListCase{{"ManySubfolders"},
                 PathStyle::Posix,
                 "/m",
                 {"a", "b", "c", "d", "e"},
                 "/>/@0 | *m>/m@1 | a>/m/a@2 | b>/m/b@2 | c>/m/c@2 | d>/m/d@2 | e>/m/e@2"},
        ListCase{{"DriveFolder"},
                 PathStyle::Windows,
                 "c:\\Musica\\Rock",
                 {"Live"},
                 "c:\\>c:\\@0 | Musica>c:\\Musica@1 | *Rock>c:\\Musica\\Rock@2 | Live>c:\\Musica\\Rock\\Live@3"},
        ListCase{{"DriveRoot"}, PathStyle::Windows, "d:\\", {"Dati"}, "*d:\\>d:\\@0 | Dati>d:\\Dati@1"},
        ListCase{{"Share"},
                 PathStyle::Windows,
                 "\\\\nas\\musica\\Jazz",
                 {},
                 "\\\\nas\\musica\\>\\\\nas\\musica\\@0 | *Jazz>\\\\nas\\musica\\Jazz@1"},
        ListCase{{"NameThatIsNotUtf8"},
                 PathStyle::Posix,
                 "/media/Caf\xE9",
                 {},
                 "/>/@0 | media>/media@1 | *Caf\xE9>/media/Caf\xE9@2"},
        ListCase{{"NoFolderAtAll"}, PathStyle::Posix, "", {"x"}, ""}),
    test::ByLabel());

// The listing is filtered by attributes and then ordered by name, so the entries are added here
// out of order and with one of each kind that must drop out.
TEST(SubfoldersTest, PlainAndReadOnlyFoldersWithoutRegardToCaseHiddenAndSystemOnesLeftOut)
{
    namespace A = platform::Attribute;
    platform::FakeFileSystem fs;
    fs.addFolder("/m");
    fs.addFolder("/m/beta");
    fs.addFolder("/m/Alpha");
    // Read-only is no reason to hide a folder, so it has to appear in the result.
    fs.add("/m/Gamma", A::Directory | A::ReadOnly);
    fs.add("/m/Nascosta", A::Directory | A::Hidden);
    fs.add("/m/Sistema", A::Directory | A::System);
    // Left out because it lacks the Directory attribute, not because of its extension.
    fs.add("/m/file.mp3", A::Archive);
    fs.addFolder("/m/ALPHA");
    // "beta" stands before "Gamma", which a plain byte comparison would reverse because capitals
    // sort first. "ALPHA" and "Alpha" differ only in case and are both kept, with "ALPHA" first
    // although it was added last.
    EXPECT_EQ(subfoldersOf(fs, "/m"), (std::vector<std::string>{"ALPHA", "Alpha", "beta", "Gamma"}));
    // A folder that does not exist reads as one without subfolders; the caller gets no separate
    // sign of the failure.
    EXPECT_TRUE(subfoldersOf(fs, "/manca").empty());
}

// The folder shown when the dialog closes, and the text its caller receives.
struct HandBackCase : test::LabelledCase {
    PathStyle style;
    const char* shown;
    const char* handedBack;
};

class HandBackTest : public ::testing::TestWithParam<HandBackCase> {};

TEST_P(HandBackTest, RemovesOneTrailingSeparator)
{
    EXPECT_EQ(handedBackFolder(GetParam().shown, GetParam().style), GetParam().handedBack);
}

// At most one separator goes, so "/home//" becomes "/home/" and not "/home". The POSIX root is the
// exception, since removing its only character would leave an empty path. A drive root has no such
// exception: "c:\" is handed back as "c:".
INSTANTIATE_TEST_SUITE_P(
    Folders, HandBackTest,
    ::testing::Values(HandBackCase{{"Folder"}, PathStyle::Posix, "/home/anna/Musica", "/home/anna/Musica"},
                      HandBackCase{{"OneSeparatorRemoved"}, PathStyle::Posix, "/home/anna/", "/home/anna"},
                      HandBackCase{{"OnlyOneRemoved"}, PathStyle::Posix, "/home//", "/home/"},
                      HandBackCase{{"PosixRootStays"}, PathStyle::Posix, "/", "/"},
                      HandBackCase{{"EmptyStaysEmpty"}, PathStyle::Posix, "", ""},
                      HandBackCase{{"DriveRootWithoutItsBackslash"}, PathStyle::Windows, "c:\\", "c:"},
                      HandBackCase{{"DriveFolder"}, PathStyle::Windows, "c:\\Musica", "c:\\Musica"}),
    test::ByLabel());

// A volume and its expected caption under an explicit path style, independent of the platform the
// test runs on.
struct CaptionCase : test::LabelledCase {
    PathStyle style;
    platform::Volume volume;
    const char* caption;
};

class VolumeCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(VolumeCaptionTest, ShowsTheRootAndItsLabelOrShare)
{
    EXPECT_EQ(volumeCaption(GetParam().volume, GetParam().style), GetParam().caption);
}

using platform::VolumeKind;

// Brackets mark a label, while a share's name follows the root bare. A removable volume shows its
// root alone, whatever label it carries.
INSTANTIATE_TEST_SUITE_P(
    Volumes, VolumeCaptionTest,
    ::testing::Values(
        CaptionCase{{"FixedWithLabel"}, PathStyle::Posix, {"/vol", "Dati", VolumeKind::Fixed}, "/vol [Dati]"},
        CaptionCase{{"FixedWithoutLabel"}, PathStyle::Posix, {"/vol", "", VolumeKind::Fixed}, "/vol"},
        CaptionCase{
            {"CdKeepsTheLabelsCase"}, PathStyle::Posix, {"/vol", "Audio_CD", VolumeKind::CdRom}, "/vol [Audio_CD]"},
        CaptionCase{{"RamDisk"}, PathStyle::Posix, {"/vol", "ram", VolumeKind::RamDisk}, "/vol [ram]"},
        CaptionCase{
            {"NetworkShareName"}, PathStyle::Posix, {"/vol", "//nas/musica", VolumeKind::Network}, "/vol //nas/musica"},
        CaptionCase{{"RemovableShowsNoLabel"}, PathStyle::Posix, {"/vol", "STICK", VolumeKind::Removable}, "/vol"},
        CaptionCase{{"DriveInLowerCase"}, PathStyle::Windows, {"C:\\", "SISTEMA", VolumeKind::Fixed}, "c: [SISTEMA]"},
        CaptionCase{{"NetworkDrive"},
                    PathStyle::Windows,
                    {"M:\\", "\\\\nas\\musica", VolumeKind::Network},
                    "m: \\\\nas\\musica"}),
    test::ByLabel());

TEST(VolumeIndexTest, TheDeepestRootThatHoldsThePath)
{
    // "/home" comes after the deeper "/media/usb", so neither the first nor the last match in the
    // list can stand in for the deepest one.
    const std::vector<platform::Volume> volumes{
        {"/", {}, VolumeKind::Fixed}, {"/media/usb", {}, VolumeKind::Removable}, {"/home", {}, VolumeKind::Fixed}};
    EXPECT_EQ(volumeIndexOf(volumes, "/", PathStyle::Posix), 0);
    EXPECT_EQ(volumeIndexOf(volumes, "/etc", PathStyle::Posix), 0);
    EXPECT_EQ(volumeIndexOf(volumes, "/media/usb", PathStyle::Posix), 1);
    EXPECT_EQ(volumeIndexOf(volumes, "/media/usb/Musica", PathStyle::Posix), 1);
    // A name that merely begins like a root is not inside it.
    EXPECT_EQ(volumeIndexOf(volumes, "/media/usbkey", PathStyle::Posix), 0);
    EXPECT_EQ(volumeIndexOf(volumes, "/home/anna", PathStyle::Posix), 2);
    // The only root offered does not hold "/home", so nothing is selected.
    EXPECT_EQ(volumeIndexOf({volumes[1]}, "/home", PathStyle::Posix), -1);

    const std::vector<platform::Volume> drives{{"C:\\", {}, VolumeKind::Fixed}, {"D:\\", {}, VolumeKind::CdRom}};
    EXPECT_EQ(volumeIndexOf(drives, "d:\\Musica", PathStyle::Windows), 1) << "drive letters in either case";
    // This is the form in which handedBackFolder returns a drive root, so a folder handed back
    // earlier still finds its drive.
    EXPECT_EQ(volumeIndexOf(drives, "c:", PathStyle::Windows), 0);
    EXPECT_EQ(volumeIndexOf(drives, "\\\\nas\\musica", PathStyle::Windows), -1);
}

// Folders are remembered per volume root, which serves as the key for both calls.
TEST(LastFoldersTest, GoesBackToTheLastFolderOrTheRootAndNeverToNothing)
{
    LastFolders last;
    // Nothing has been remembered yet, so the root itself is the answer.
    EXPECT_EQ(last.folderFor("/media/usb"), "/media/usb");
    last.remember("/media/usb", "/media/usb/Musica");
    EXPECT_EQ(last.folderFor("/media/usb"), "/media/usb/Musica");
    // An empty folder must not replace the remembered one; otherwise returning to this volume
    // would show no folder, and folderListItems gives no lines for an empty path.
    last.remember("/media/usb", "");
    EXPECT_EQ(last.folderFor("/media/usb"), "/media/usb/Musica");
}

} // namespace
} // namespace brimsel::forms
