// Where a folder dialog opens when the process's current directory vanished under the program,
// and the folders above a path that it falls back on.
#include "forms/DriveSelector.h"
#include "forms/FolderList.h"
#include "forms/LastFolders.h"
#include "forms/NearestFolder.h"

#include "ForwardingFileSystem.h"
#include "platform/FakeFileSystem.h"

#include <gtest/gtest.h>

namespace brimsel::forms {
namespace {

// A fake file layer whose current directory vanished: it names `vanished` (empty: names none,
// as POSIX does once the folder was deleted) until the directory is changed.
class VanishingFileSystem : public test::ForwardingFileSystem<platform::FakeFileSystem> {
public:
    platform::FakeFileSystem& fake() { return inner_; }
    // Only the reported name changes: `inner_` keeps its folders and its own current directory, so
    // a test can vanish into a path that was never added.
    void vanish(std::string named) { vanished_ = std::move(named), gone_ = true; }

    std::string currentDirectory() const override { return gone_ ? vanished_ : inner_.currentDirectory(); }
    std::optional<platform::IoError> changeDirectory(std::string_view path) override
    {
        // A refused change leaves `gone_` set, so the vanished name is still reported; only a
        // change that succeeds ends that state.
        std::optional<platform::IoError> refused = inner_.changeDirectory(path);
        if (!refused)
            gone_ = false;
        return refused;
    }

private:
    std::string vanished_;
    bool gone_ = false;
};

// Each test starts inside /home/anna/Musica, with /media/usb as a second branch, so the result
// shows which path the search climbed from.
class OpeningFolderTest : public ::testing::Test {
protected:
    OpeningFolderTest()
    {
        for (const char* folder : {"/media", "/media/usb", "/home", "/home/anna", "/home/anna/Musica"})
            fs_.fake().addFolder(folder);
        // An empty optional means the change succeeded.
        EXPECT_FALSE(fs_.changeDirectory("/home/anna/Musica"));
    }

    VanishingFileSystem fs_;
};

TEST_F(OpeningFolderTest, IsTheCurrentDirectoryWhileItExists)
{
    // The last shown folder, /media/usb, exists too, but does not win over a current directory
    // that is still there.
    EXPECT_EQ(openingFolder(fs_, "/media/usb", platform::PathStyle::Posix), "/home/anna/Musica");
    EXPECT_EQ(fs_.currentDirectory(), "/home/anna/Musica");
}

TEST_F(OpeningFolderTest, IsTheNearestFolderAboveTheVanishedOneItStillNames)
{
    fs_.vanish("/home/anna/Musica/Rock/Live");
    // Live and Rock were never added, so the climb ends two levels up, at Musica.
    EXPECT_EQ(openingFolder(fs_, "/media/usb", platform::PathStyle::Posix), "/home/anna/Musica");
    // Holds only if `openingFolder` really changed the directory: otherwise the vanished path
    // would still be reported.
    EXPECT_EQ(fs_.currentDirectory(), "/home/anna/Musica");
}

TEST_F(OpeningFolderTest, IsTheNearestFolderAboveTheLastShownWhenTheSystemNamesNone)
{
    fs_.vanish("");
    // Neither Vecchia nor /media/usb/Musica exists, so the climb from the last shown folder ends
    // at the volume.
    EXPECT_EQ(openingFolder(fs_, "/media/usb/Musica/Vecchia", platform::PathStyle::Posix), "/media/usb");
    EXPECT_EQ(fs_.currentDirectory(), "/media/usb");
}

TEST_F(OpeningFolderTest, IsTheRootWhenNothingElseIsKnown)
{
    fs_.vanish("");
    EXPECT_EQ(openingFolder(fs_, "", platform::PathStyle::Posix), "/");
    EXPECT_EQ(fs_.currentDirectory(), "/");
}

TEST_F(OpeningFolderTest, ASubfolderThatMayNotBeEnteredIsPassedForTheOneAbove)
{
    fs_.fake().addFolder("/home/anna/Chiusa");
    // The folder exists but cannot be entered, so existence alone must not end the climb.
    fs_.fake().makeUnlistable("/home/anna/Chiusa", platform::FakeFileSystem::AccessDenied);
    fs_.vanish("/home/anna/Chiusa/Sotto");
    EXPECT_EQ(openingFolder(fs_, "", platform::PathStyle::Posix), "/home/anna");
}

TEST(NearestFolderTest, StopsAtTheRootEvenWhenTheRootIsGone)
{
    platform::FakeFileSystem fs;
    fs.addFolder("/a");
    EXPECT_EQ(nearestFolder(fs, "/a/b/c", platform::PathStyle::Posix), "/a");
    EXPECT_EQ(nearestFolder(fs, "/a", platform::PathStyle::Posix), "/a");
    // No e: folder was added: the root is returned as the end of the climb, though it is not
    // there.
    EXPECT_EQ(nearestFolder(fs, "e:\\Musica\\Rock", platform::PathStyle::Windows), "e:\\");
}

TEST(NearestFolderTest, OnAVolumeStopsAtTheVolumesRoot)
{
    platform::FakeFileSystem fs;
    fs.addFolder("/media");
    fs.addFolder("/media/usb");
    fs.addFolder("/media/usb/Musica");
    EXPECT_EQ(nearestFolderOnVolume(fs, "/media/usb/Musica/Via", "/media/usb", platform::PathStyle::Posix),
              "/media/usb/Musica");
    // /media exists and /media/cd does not, yet the climb must not leave the volume for the folder
    // above it.
    EXPECT_EQ(nearestFolderOnVolume(fs, "/media/cd/Musica", "/media/cd", platform::PathStyle::Posix), "/media/cd");
    EXPECT_EQ(nearestFolderOnVolume(fs, "/media/cd", "/media/cd", platform::PathStyle::Posix), "/media/cd");
}

TEST(LastFoldersTest, TheLastShownIsTheLatestFolderOnAnyVolumeAndNeverEmpty)
{
    LastFolders last;
    EXPECT_EQ(last.lastShown(), "");
    last.remember("/", "/home/anna");
    EXPECT_EQ(last.lastShown(), "/home/anna");
    // Moves the last shown folder without touching what is kept for a root: "/" still gives
    // /home/anna at the end.
    last.rememberShown("/srv/musica");
    EXPECT_EQ(last.lastShown(), "/srv/musica");
    // Empty folders are ignored by both calls, so neither memory is wiped.
    last.rememberShown("");
    last.remember("/", "");
    EXPECT_EQ(last.lastShown(), "/srv/musica");
    EXPECT_EQ(last.folderFor("/"), "/home/anna");
}

} // namespace
} // namespace brimsel::forms
