// What a dry run says of cases that real folders cannot show here: names cut at 255 bytes
// (no POSIX name is longer once converted), folders that cannot be listed (tests run as root),
// and names with the same sort key in a known listing order (a Windows folder holds no two
// names that differ in letter case alone, and a POSIX one lists them in an order of its own).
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

TEST_F(DryRunWithFakeTest, TellsWhichFoldersCouldNotBeListed)
{
    fs.addFolder("/m/Sparito");
    fs.makeUnlistable("/m/Sparito", platform::FakeFileSystem::PathNotFound);
    EXPECT_EQ(dryRun(), ExitCode::Written);
    EXPECT_NE(out.str().find(" 0  Sparito\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Cartella illeggibile, 0 CD: \"Sparito\" (Invalid filename)\n"), std::string::npos)
        << out.str();

    // One that is there but may not be listed ends the build, and the dry run says where.
    fs.addFolder("/m/Chiuso");
    fs.makeUnlistable("/m/Chiuso", platform::FakeFileSystem::AccessDenied);
    out.str("");
    EXPECT_EQ(dryRun(), ExitCode::Failed);
    EXPECT_EQ(out.str(),
              "Cartella illeggibile, 0 CD: \"Sparito\" (Invalid filename)\n"
              "Impossibile elencare \"/m/Chiuso\": File access denied\n");

    fs.makeUnlistable("/m", platform::FakeFileSystem::AccessDenied);
    out.str("");
    EXPECT_EQ(dryRun(), ExitCode::Failed);
    EXPECT_EQ(out.str(), "Impossibile elencare \"/m\": File access denied\n");
}

} // namespace
} // namespace brimsel::cli
