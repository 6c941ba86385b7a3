// What a dry run says of cases that real folders cannot show here: names cut at 255 bytes
// (no POSIX name is longer once converted), folders that cannot be listed (tests run as root),
// and names with the same sort key in a known listing order (a Windows folder holds no two
// names that differ in letter case alone, and a POSIX one lists them in an order of its own).
#include "CaseLabel.h"
#include "OpenCodec.h"
#include "cli/IndexCli.h"
#include "platform/AnsiCodec.h"
#include "platform/FakeFileSystem.h"

#include <gtest/gtest.h>
#include <sstream>

namespace brimsel::cli {
namespace {

class DryRunWithFakeTest : public ::testing::Test {
protected:
    DryRunWithFakeTest() { fs.addFolder("/m"); }
    ExitCode dryRun()
    {
        std::istringstream in;
        return runIndexCli({"--dry-run", "/m"}, fs, codec, Console{in, out, err, false});
    }
    platform::FakeFileSystem fs;
    platform::AnsiCodec codec = brimsel::test::openCodec();
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(DryRunWithFakeTest, MarksNamesCutAt255Bytes)
{
    fs.addFolder("/m/" + std::string(300, 'x'));
    EXPECT_EQ(dryRun(), ExitCode::Written);
    EXPECT_EQ(out.str(),
              "Titolo: (nessuno)\n 0  " + std::string(255, 'x')
                  + "  [nome accorciato a 255 byte]\nVerrebbe creato: /m/ALBUMS.INF\n");
}

TEST_F(DryRunWithFakeTest, MarksBothNamesWithTheSameSortKeyInTheOrderListed)
{
    fs.addFolder("/m/abc");
    fs.addFolder("/m/ABC");
    EXPECT_EQ(dryRun(), ExitCode::Written);
    EXPECT_EQ(out.str(),
              "Titolo: (nessuno)\n"
              " 0  abc  [stessa chiave di ordinamento di: \"ABC\"]\n"
              " 0  ABC  [stessa chiave di ordinamento di: \"abc\"]\n"
              "Verrebbe creato: /m/ALBUMS.INF\n");
}

struct UnreadFolderCase : test::LabelledCase {
    const char* folder;
    int error;
    const char* told;
};

class UnreadFolderTest : public DryRunWithFakeTest, public ::testing::WithParamInterface<UnreadFolderCase> {};

// A folder that may not be listed, or that went since it was seen, ends the build, and the dry
// run says where and why.
TEST_P(UnreadFolderTest, EndsTheDryRunWithWhereAndWhy)
{
    fs.addFolder("/m/Alfa");
    fs.makeUnlistable(GetParam().folder, GetParam().error);
    EXPECT_EQ(dryRun(), ExitCode::Failed);
    EXPECT_EQ(out.str(), GetParam().told);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnreadFolderTest,
    ::testing::Values(UnreadFolderCase{{"AlbumRefused"},
                                       "/m/Alfa",
                                       platform::FakeFileSystem::AccessDenied,
                                       "Impossibile elencare \"/m/Alfa\": File access denied\n"},
                      UnreadFolderCase{
                          {"AlbumGone"},
                          "/m/Alfa",
                          platform::FakeFileSystem::PathNotFound,
                          "Spostata, sostituita o rimossa durante la lettura: \"/m/Alfa\": Invalid filename\n"},
                      UnreadFolderCase{{"DestinationRefused"},
                                       "/m",
                                       platform::FakeFileSystem::AccessDenied,
                                       "Impossibile elencare \"/m\": File access denied\n"}),
    test::ByLabel());

// The folder replaced by another at its path while it is read: the dry run says so, and
// promises nothing about the folder now there.
TEST_F(DryRunWithFakeTest, TellsOfADestinationReplacedWhileRead)
{
    fs.addFolder("/m/Alfa");
    fs.beforeListing("/m", [this] {
        fs.remove("/m");
        fs.addFolder("/m");
    });
    EXPECT_EQ(dryRun(), ExitCode::Failed);
    EXPECT_EQ(out.str(), "Spostata, sostituita o rimossa durante la lettura: \"/m\": File not found\n");
}

} // namespace
} // namespace brimsel::cli
