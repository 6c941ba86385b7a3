// What the folder dialogs remember of each other.
#include "forms/LastFolders.h"

#include <gtest/gtest.h>

namespace brimsel::forms {
namespace {

TEST(LastFoldersTest, GoesBackToTheLastFolderOrTheRootAndNeverToNothing)
{
    LastFolders last;
    EXPECT_EQ(last.folderFor("/media/usb"), "/media/usb");
    last.remember("/media/usb", "/media/usb/Musica");
    EXPECT_EQ(last.folderFor("/media/usb"), "/media/usb/Musica");
    last.remember("/media/usb", "");
    EXPECT_EQ(last.folderFor("/media/usb"), "/media/usb/Musica");
}

} // namespace
} // namespace brimsel::forms
