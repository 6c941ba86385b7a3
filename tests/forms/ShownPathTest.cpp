// How a window shows names that are not UTF-8, and how a shown or typed path finds the folder on
// disk again.
#include "forms/ShownPath.h"

#include "CaseLabel.h"
#include "OpenCodec.h"
#include "TempDir.h"
#include "platform/FakeFileSystem.h"
#include "platform/NativeFileSystem.h"

#include <gtest/gtest.h>

namespace brimsel::forms {
namespace {

class ShownPathTest : public ::testing::Test {
protected:
    platform::AnsiCodec codec_ = test::openCodec();
};

TEST_F(ShownPathTest, ANameThatIsNotUtf8ShowsDecodedFromThePlayersCodePage)
{
    EXPECT_EQ(shownName("Caf\xE9", codec_), "Caf\xC3\xA9");
    EXPECT_EQ(shownName("\x80uro", codec_), "\xE2\x82\xACuro");
    EXPECT_EQ(shownName("Caf\xC3\xA9", codec_), "Caf\xC3\xA9");
    EXPECT_EQ(shownPath("/srv/Caf\xE9/Caf\xC3\xA9/Gr\xFC\xDF", codec_, platform::PathStyle::Posix),
              "/srv/Caf\xC3\xA9/Caf\xC3\xA9/Gr\xC3\xBC\xC3\x9F");
    EXPECT_EQ(shownPath("e:\\Caf\xE9\\", codec_, platform::PathStyle::Windows), "e:\\Caf\xC3\xA9\\");
}

TEST_F(ShownPathTest, AShownPathFindsTheFolderWhoseBytesItDecoded)
{
    platform::FakeFileSystem fs;
    for (const char* folder : {"/srv", "/srv/Caf\xE9", "/srv/Caf\xC3\xA9", "/srv/Gr\xFC\xDF", "/srv/Gr\xFC\xDF/CD1"})
        fs.addFolder(folder);
    // Spelt as the disk has it, the UTF-8 folder; otherwise the one in the code page.
    EXPECT_EQ(pathOnDisk(fs, "/srv/Caf\xC3\xA9", codec_, platform::PathStyle::Posix), "/srv/Caf\xC3\xA9");
    EXPECT_EQ(pathOnDisk(fs, "/srv/Gr\xC3\xBC\xC3\x9F/CD1", codec_, platform::PathStyle::Posix), "/srv/Gr\xFC\xDF/CD1");
    EXPECT_EQ(pathOnDisk(fs, "srv/../srv/Gr\xC3\xBC\xC3\x9F", codec_, platform::PathStyle::Posix),
              "srv/../srv/Gr\xFC\xDF");
    // A path that names nothing stays as typed.
    EXPECT_EQ(pathOnDisk(fs, "/srv/Th\xC3\xA9/x", codec_, platform::PathStyle::Posix), "/srv/Th\xC3\xA9/x");
    EXPECT_EQ(pathOnDisk(fs, "", codec_, platform::PathStyle::Posix), "");
}

TEST_F(ShownPathTest, AHandedBackPathComesBackExactlyEvenWhereTwoFoldersShowAlike)
{
    platform::FakeFileSystem fs;
    for (const char* folder : {"/srv", "/srv/Caf\xE9", "/srv/Caf\xE9/CD1", "/srv/Caf\xC3\xA9", "/srv/Caf\xC3\xA9/CD1"})
        fs.addFolder(folder);
    const ShownPath latin1(shownPath("/srv/Caf\xE9", codec_, platform::PathStyle::Posix), "/srv/Caf\xE9");
    EXPECT_EQ(latin1.shown(), "/srv/Caf\xC3\xA9");
    EXPECT_EQ(latin1.pathFor(fs, "/srv/Caf\xC3\xA9", codec_, platform::PathStyle::Posix), "/srv/Caf\xE9");
    EXPECT_EQ(latin1.pathFor(fs, "/srv/Caf\xC3\xA9/CD1", codec_, platform::PathStyle::Posix), "/srv/Caf\xE9/CD1");
    // Only whole names carry it on; anything else is typed by hand.
    EXPECT_EQ(latin1.pathFor(fs,
                             "/srv/Caf\xC3\xA9"
                             "2",
                             codec_, platform::PathStyle::Posix),
              "/srv/Caf\xC3\xA9"
              "2");
    EXPECT_EQ(latin1.pathFor(fs, "/srv", codec_, platform::PathStyle::Posix), "/srv");
    EXPECT_EQ(ShownPath().pathFor(fs, "/srv/Caf\xC3\xA9", codec_, platform::PathStyle::Posix), "/srv/Caf\xC3\xA9");
}

#ifndef _WIN32
// Real folders: POSIX keeps a name's bytes whatever they are.
TEST_F(ShownPathTest, ARealLatin1FolderIsShownReadablyAndFoundAgain)
{
    const test::TempDir dir;
    dir.mkdir("Caf\xE9/CD1");
    platform::NativeFileSystem fs;
    const std::string raw = dir / "Caf\xE9";
    const std::string shown = shownPath(raw, codec_);
    EXPECT_EQ(shown, dir.path() + "/Caf\xC3\xA9");
    EXPECT_EQ(pathOnDisk(fs, shown, codec_), raw);
    EXPECT_EQ(pathOnDisk(fs, shown + "/CD1", codec_), raw + "/CD1");
    EXPECT_TRUE(fs.isFolder(pathOnDisk(fs, shown + "/CD1", codec_)));
}
#endif

} // namespace
} // namespace brimsel::forms
