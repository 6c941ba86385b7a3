// The folder dialog's moves on the file layer: opening folders and choosing volumes, where a
// move leaves the process's current directory, what is remembered per volume, and that a move
// the system refuses (a folder that may not be entered, a drive without its medium) changes
// nothing. The refusals need the fake layer: root may enter any real folder.
#include "forms/FolderNavigation.h"

#include "platform/FakeFileSystem.h"

#include <gtest/gtest.h>

namespace brimsel::forms {
namespace {

using platform::FakeFileSystem;
using platform::Volume;
using platform::VolumeKind;
using Outcome = FolderNavigation::Outcome;

// The fake layer reports this number for /media/cd, and the test of the drive that is not ready
// expects it back in the text "I/O error 21".
constexpr int NotReady = 21; // ERROR_NOT_READY

// Gives each test its own small folder tree, three volumes, a current directory and an empty
// memory of last folders, so no move made in one test is seen by the next.
class FolderNavigationTest : public ::testing::Test {
protected:
    FolderNavigationTest()
    {
        for (const char* folder : {"/media", "/media/cd", "/media/stick", "/media/stick/Album", "/home", "/home/anna",
                                   "/home/anna/Musica", "/home/anna/Musica/Verdi", "/home/anna/Musica/Chiusa"})
            fs.addFolder(folder);
        // Tests choose volumes by their position here: 0 is the root, 1 the CD drive, 2 the stick.
        // Reordering them would change what chooseVolume(1) and chooseVolume(2) mean below. The
        // root's path is also the beginning of the other two, so a folder on the stick lies under
        // both "/" and "/media/stick".
        fs.setVolumes({Volume{"/", {}, VolumeKind::Fixed}, Volume{"/media/cd", "AUDIO", VolumeKind::CdRom},
                       Volume{"/media/stick", {}, VolumeKind::Removable}});
        // Chiusa still appears among its parent's subfolders; the refusal shows only when a test
        // tries to open it.
        fs.makeUnlistable("/home/anna/Musica/Chiusa", FakeFileSystem::AccessDenied);
        fs.makeUnlistable("/media/cd", NotReady);
        // The result is false when the change succeeded. All tests start from this directory, and
        // a failure here would make their expectations meaningless.
        EXPECT_FALSE(fs.changeDirectory("/home/anna/Musica"));
    }

    // Builds a navigation and loads it, since its lines and volumes are empty until load() has
    // run. It works on the fixture's fs and last, so a test can look at the current directory
    // afterwards or open a second navigation that knows where the first one was.
    FolderNavigation opened()
    {
        FolderNavigation navigation(fs, last, platform::PathStyle::Posix);
        navigation.load();
        return navigation;
    }

    static std::vector<std::string> paths(const FolderNavigation& navigation)
    {
        std::vector<std::string> shown;
        for (const FolderItem& item : navigation.items())
            shown.push_back(item.path);
        return shown;
    }

    // The index of the line that opens `path`.
    static std::size_t lineOf(const FolderNavigation& navigation, const std::string& path)
    {
        // Lines are found by path because their indexes shift with each move. A caller must look
        // the line up again after moving.
        for (std::size_t index = 0; index < navigation.items().size(); ++index)
            if (navigation.items()[index].path == path)
                return index;
        // Records the failure without ending the test, which FAIL() could not do here because it
        // needs a function returning void. The index returned after it is one past the last line.
        ADD_FAILURE() << "no line opens " << path;
        return navigation.items().size();
    }

    FakeFileSystem fs;
    LastFolders last;
};

TEST_F(FolderNavigationTest, OpensAtTheCurrentDirectoryWithItsChainAndSubfolders)
{
    const FolderNavigation navigation = opened();
    EXPECT_EQ(navigation.directory(), "/home/anna/Musica");
    EXPECT_EQ(paths(navigation),
              (std::vector<std::string>{"/", "/home", "/home/anna", "/home/anna/Musica", "/home/anna/Musica/Chiusa",
                                        "/home/anna/Musica/Verdi"}));
    // The chain takes indexes 0 to 3, from "/" to Musica, so the shown folder is the last of the
    // chain and the subfolders start at 4.
    EXPECT_EQ(navigation.shownItem(), 3);
    EXPECT_EQ(navigation.selectedVolume(), 0);
}

TEST_F(FolderNavigationTest, OpeningASubfolderOrTheChainMovesTheCurrentDirectory)
{
    FolderNavigation navigation = opened();
    EXPECT_EQ(navigation.openItem(lineOf(navigation, "/home/anna/Musica/Verdi")).outcome, Outcome::Moved);
    EXPECT_EQ(navigation.directory(), "/home/anna/Musica/Verdi");
    EXPECT_EQ(fs.currentDirectory(), "/home/anna/Musica/Verdi");
    // The shown index is signed, hence the cast before it can index the lines.
    EXPECT_EQ(navigation.items()[static_cast<std::size_t>(navigation.shownItem())].path, "/home/anna/Musica/Verdi");

    EXPECT_EQ(navigation.openItem(lineOf(navigation, "/home")).outcome, Outcome::Moved);
    EXPECT_EQ(fs.currentDirectory(), "/home");
    // Going up drops the lines below the new folder: the chain now ends at /home, and only its own
    // subfolder anna follows.
    EXPECT_EQ(paths(navigation), (std::vector<std::string>{"/", "/home", "/home/anna"}));
}

TEST_F(FolderNavigationTest, OpeningTheShownFolderChangesNothing)
{
    FolderNavigation navigation = opened();
    // Opening the line already shown is told apart from a move, so a caller can see that nothing
    // needs redrawing.
    EXPECT_EQ(navigation.openItem(static_cast<std::size_t>(navigation.shownItem())).outcome, Outcome::Unchanged);
    EXPECT_EQ(navigation.directory(), "/home/anna/Musica");
}

TEST_F(FolderNavigationTest, AFolderThatMayNotBeEnteredLeavesEverythingAsItWas)
{
    FolderNavigation navigation = opened();
    // A copy taken before the attempt, so that the lines can be compared after it has failed.
    const std::vector<std::string> before = paths(navigation);
    const FolderNavigation::Move move = navigation.openItem(lineOf(navigation, "/home/anna/Musica/Chiusa"));
    EXPECT_EQ(move.outcome, Outcome::Failed);
    EXPECT_EQ(move.error.text, "File access denied");
    EXPECT_EQ(navigation.directory(), "/home/anna/Musica");
    EXPECT_EQ(fs.currentDirectory(), "/home/anna/Musica");
    EXPECT_EQ(paths(navigation), before);
    EXPECT_EQ(navigation.shownItem(), 3);
}

TEST_F(FolderNavigationTest, AVolumeGoesBackToItsLastFolderOrToItsRoot)
{
    FolderNavigation navigation = opened();
    // Nothing has been shown on the stick yet, so choosing it goes to its root.
    EXPECT_EQ(navigation.chooseVolume(2).outcome, Outcome::Moved);
    EXPECT_EQ(fs.currentDirectory(), "/media/stick");
    EXPECT_EQ(navigation.openItem(lineOf(navigation, "/media/stick/Album")).outcome, Outcome::Moved);

    EXPECT_EQ(navigation.chooseVolume(0).outcome, Outcome::Moved);
    // This folder was never opened by a move; it was only where the dialog started. Leaving the
    // volume must still remember it.
    EXPECT_EQ(navigation.directory(), "/home/anna/Musica");
    EXPECT_EQ(navigation.selectedVolume(), 0);
    EXPECT_EQ(navigation.chooseVolume(2).outcome, Outcome::Moved);
    EXPECT_EQ(navigation.directory(), "/media/stick/Album");
    EXPECT_EQ(navigation.selectedVolume(), 2);
}

// The folder last shown on a volume may have been deleted since: choosing the volume goes to the
// nearest folder above it that is still there, as a new dialog opens above a vanished folder.
TEST_F(FolderNavigationTest, AVolumeWhoseLastFolderVanishedGoesToTheNearestFolderAbove)
{
    // Two levels below the stick's root, so that removing both makes the search go up more than
    // one step.
    fs.addFolder("/media/stick/Album/CD1");
    FolderNavigation navigation = opened();
    EXPECT_EQ(navigation.chooseVolume(2).outcome, Outcome::Moved);
    EXPECT_EQ(navigation.openItem(lineOf(navigation, "/media/stick/Album")).outcome, Outcome::Moved);
    EXPECT_EQ(navigation.openItem(lineOf(navigation, "/media/stick/Album/CD1")).outcome, Outcome::Moved);
    // The dialog leaves the stick before its folders are removed, so CD1 is known only as the
    // volume's last folder and is no longer the current directory.
    EXPECT_EQ(navigation.chooseVolume(0).outcome, Outcome::Moved);
    fs.remove("/media/stick/Album/CD1");
    fs.remove("/media/stick/Album");

    const FolderNavigation::Move move = navigation.chooseVolume(2);
    // With CD1 and Album both gone, the nearest folder left is /media/stick. The outcome is an
    // ordinary move, and the vanished folder is not reported as an error.
    EXPECT_EQ(move.outcome, Outcome::Moved) << move.error.text;
    EXPECT_EQ(navigation.directory(), "/media/stick");
    EXPECT_EQ(fs.currentDirectory(), "/media/stick");
    EXPECT_EQ(navigation.selectedVolume(), 2);
}

TEST_F(FolderNavigationTest, ADriveThatIsNotReadyKeepsTheListAndShowsTheDriveChosen)
{
    FolderNavigation navigation = opened();
    const std::vector<std::string> before = paths(navigation);
    // After this failed choice the selector and the list disagree on purpose: the selector says 1
    // while the folder, its lines and the process stay on volume 0.
    const FolderNavigation::Move move = navigation.chooseVolume(1);
    EXPECT_EQ(move.outcome, Outcome::Failed);
    EXPECT_EQ(move.error.text, "I/O error 21");
    EXPECT_EQ(navigation.selectedVolume(), 1) << "the selector goes on showing the drive chosen";
    EXPECT_EQ(navigation.directory(), "/home/anna/Musica");
    EXPECT_EQ(fs.currentDirectory(), "/home/anna/Musica");
    EXPECT_EQ(paths(navigation), before);

    // Choosing the list's own drive puts the selector right without moving the list.
    EXPECT_EQ(navigation.chooseVolume(0).outcome, Outcome::Unchanged);
    EXPECT_EQ(navigation.selectedVolume(), 0);
    EXPECT_EQ(navigation.directory(), "/home/anna/Musica");
}

TEST_F(FolderNavigationTest, TheNextDialogOpensWhereTheLastOneClosed)
{
    {
        // The inner block destroys this navigation before the next one is made, so the folder can
        // reach the second only through fs and last.
        FolderNavigation navigation = opened();
        navigation.openItem(lineOf(navigation, "/home/anna/Musica/Verdi"));
    }
    // No load() is needed here: the folder is settled on construction, and only the lines and
    // volumes wait for loading.
    EXPECT_EQ(FolderNavigation(fs, last, platform::PathStyle::Posix).directory(), "/home/anna/Musica/Verdi");
}

TEST_F(FolderNavigationTest, ReadsNoFolderUntilLoaded)
{
    const FolderNavigation navigation(fs, last, platform::PathStyle::Posix);
    EXPECT_FALSE(navigation.loaded());
    EXPECT_TRUE(navigation.items().empty());
    EXPECT_TRUE(navigation.volumes().empty());
    EXPECT_EQ(navigation.directory(), "/home/anna/Musica");
}

} // namespace
} // namespace brimsel::forms
