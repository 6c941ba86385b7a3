#include "forms/GivenFolder.h"

#include "CaseLabel.h"
#include "platform/FakeFileSystem.h"

#include <gtest/gtest.h>

namespace brimsel::forms {
namespace {

using Paths = std::vector<std::string>;

struct GivenCase : test::LabelledCase {
    Paths given;
    std::optional<std::string> started; ///< from the command line
    std::optional<std::string> dropped; ///< from a drop of the same paths
};

class GivenFolderTest : public ::testing::TestWithParam<GivenCase> {
protected:
    GivenFolderTest()
    {
        fs.addFolder("/Musica");
        fs.addFolder("/Musica/Verdi");
        fs.add("/Musica/Verdi/Aida.mp3", platform::Attribute::Archive);
        fs.add("/Musica/copertina.jpg", platform::Attribute::Archive);
        EXPECT_FALSE(fs.changeDirectory("/Musica"));
    }
    platform::FakeFileSystem fs;
};

// A folder as it is, a file for its folder; the command line takes its first argument whatever
// it names, a drop the first folder among several, or else the first file's folder.
TEST_P(GivenFolderTest, IsTheFolderAUserMeans)
{
    EXPECT_EQ(startingDestination(fs, GetParam().given, platform::PathStyle::Posix), GetParam().started);
    EXPECT_EQ(droppedDestination(fs, GetParam().given, platform::PathStyle::Posix), GetParam().dropped);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, GivenFolderTest,
    ::testing::Values(
        GivenCase{{"Nothing"}, {}, std::nullopt, std::nullopt},
        GivenCase{{"AFolder"}, {"/Musica/Verdi"}, "/Musica/Verdi", "/Musica/Verdi"},
        GivenCase{{"AFile"}, {"/Musica/Verdi/Aida.mp3"}, "/Musica/Verdi", "/Musica/Verdi"},
        GivenCase{{"ARelativeFolder"}, {"Verdi"}, "Verdi", "Verdi"},
        GivenCase{{"ABareFileName"}, {"copertina.jpg"}, "/Musica", "/Musica"},
        GivenCase{{"NothingThere"}, {"/Musica/Manca"}, "/Musica/Manca", std::nullopt},
        GivenCase{{"AFileThenAFolder"}, {"/Musica/copertina.jpg", "/Musica/Verdi"}, "/Musica", "/Musica/Verdi"},
        GivenCase{{"TwoFolders"}, {"/Musica/Verdi", "/Musica"}, "/Musica/Verdi", "/Musica/Verdi"},
        GivenCase{{"NothingThenAFile"}, {"/Musica/Manca", "/Musica/Verdi/Aida.mp3"}, "/Musica/Manca", "/Musica/Verdi"}),
    test::ByLabel());

} // namespace
} // namespace brimsel::forms
