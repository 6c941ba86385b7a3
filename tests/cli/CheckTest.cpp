// brimsel-index --check, run in this process on real folders: the index on disk compared with
// the one that would be written now, as the player reads it, writing and asking nothing.
#include "CaseLabel.h"
#include "CliTest.h"
#include "ExpectedLines.h"
#include "platform/FakeFileSystem.h"

#include <functional>
#include <gtest/gtest.h>

namespace brimsel {
namespace {

struct CheckCase : test::LabelledCase {
    std::function<void(const test::TempDir&)> change; ///< done to Musica after its index was built
    std::vector<std::string> args;                    ///< before the folder
    int exitCode;
    const char* out;
    const char* err;
};

class CheckTest : public test::CliTest, public ::testing::WithParamInterface<CheckCase> {};

// Musica indexed with the title "Jazz", then changed or not, then checked.
TEST_P(CheckTest, TellsWhetherTheIndexIsUpToDate)
{
    dir.mkdir("Musica/Alfa/CD1");
    dir.mkdir("Musica/Beta");
    ASSERT_EQ(run({"--title", "Jazz", music()}).exitCode, 0);
    GetParam().change(dir);
    const std::string before = index();
    const std::string names = test::listNames(music());

    std::vector<std::string> args = GetParam().args;
    args.insert(args.begin(), "--check");
    args.push_back(music());
    const auto checked = run(args);
    EXPECT_EQ(checked.exitCode, GetParam().exitCode);
    EXPECT_EQ(checked.out, GetParam().out);
    EXPECT_EQ(checked.err, GetParam().err);
    EXPECT_EQ(index(), before) << "a check writes nothing";
    EXPECT_EQ(test::listNames(music()), names);
}

void nothing(const test::TempDir&)
{
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CheckTest,
    ::testing::Values(
        CheckCase{{"Identical"}, nothing, {}, 0, "ALBUMS.INF è aggiornato.\n", ""},
        CheckCase{{"IdenticalWithTheTitleGiven"}, nothing, {"--title", "Jazz"}, 0, "ALBUMS.INF è aggiornato.\n", ""},
        CheckCase{{"ARecordChanged"},
                  [](const test::TempDir& dir) { dir.mkdir("Musica/Alfa/CD2"); },
                  {},
                  1,
                  "",
                  "ALBUMS.INF esistente: 0 album nuovi, 0 rimossi, 1 con un numero di CD diverso.\n"},
        CheckCase{{"ARecordChangedVerbose"},
                  [](const test::TempDir& dir) {
                      dir.mkdir("Musica/Alfa/CD2");
                      dir.mkdir("Musica/Gamma");
                  },
                  {"--verbose"},
                  1,
                  "",
                  "ALBUMS.INF esistente: 1 album nuovo, 0 rimossi, 1 con un numero di CD diverso.\n"
                  "Record 2 sul disco:  1  Alfa\n"
                  "Record 2 ora:  2  Alfa\n"
                  "Record 4 sul disco: (nessuno)\n"
                  "Record 4 ora:  0  Gamma\n"},
        CheckCase{{"ATitleChanged"},
                  nothing,
                  {"--verbose", "--title", "Blues"},
                  1,
                  "",
                  "ALBUMS.INF esistente: 0 album nuovi, 0 rimossi, 0 con un numero di CD diverso; il titolo «Jazz» "
                  "diventerebbe «Blues».\n"
                  "Titolo sul disco: Jazz\n"
                  "Titolo ora: Blues\n"},
        CheckCase{{"NoIndex"},
                  [](const test::TempDir& dir) { test::removeTree(dir / "Musica/ALBUMS.INF"); },
                  {},
                  1,
                  "",
                  "ALBUMS.INF non esiste ancora.\n"},
        CheckCase{{"NotAnIndex"},
                  [](const test::TempDir& dir) { dir.write("Musica/ALBUMS.INF", "rovinato"); },
                  {},
                  1,
                  "",
                  "ALBUMS.INF esistente: non è un indice valido: la dimensione non è un multiplo di 260 byte.\n"}),
    test::ByLabel());

// An index written after a longer-named build in the same program keeps that build's bytes past
// its names; no reader looks at them, and the check does not either.
class StaleBytesTest : public test::CliTest {};

TEST_F(StaleBytesTest, PastANameAreNotCompared)
{
    dir.mkdir("Lunghi/Un nome davvero molto lungo");
    dir.mkdir("Musica/Corto");
    ASSERT_EQ(run({"--title", "Un titolo lungo", dir / "Lunghi", dir / "Musica"}).exitCode, 0);
    const std::string written = index();
    ASSERT_EQ(written.size(), 2 * 260u);
    ASSERT_NE(written[260 + 1 + 5], '\0') << "the test needs stale bytes after the name";

    const auto checked = run({"--check", "--title", "Un titolo lungo", music()});
    EXPECT_EQ(checked.exitCode, 0) << checked.err;
    EXPECT_EQ(checked.out, "ALBUMS.INF è aggiornato.\n");
}

// A folder that cannot be read is no folder to compare with: the standard error report.
TEST(CheckWithFakeTest, AFolderThatCannotBeReadIsTheStandardErrorReport)
{
    platform::FakeFileSystem fs;
    fs.addFolder("/m");
    fs.addFolder("/m/Alfa");
    fs.add("/m/ALBUMS.INF", platform::Attribute::Archive, std::string(260, '\0'));
    fs.makeUnlistable("/m/Alfa", platform::FakeFileSystem::AccessDenied);
    const auto checked = test::runCli({"--check", "/m"}, fs, test::openCodec());
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_EQ(checked.out, "");
    EXPECT_EQ(checked.err, "File access denied.\n");
}

} // namespace
} // namespace brimsel
