// The real brimsel-index run by a user without root's rights, on folders that user may write
// but not list, or list but not write. Root may do anything, so these cases need a second user;
// without root to become one, they skip.
#include "CaseLabel.h"
#include "CliTest.h"
#include "ExpectedLines.h"
#include "RunProcess.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brimsel::test {
namespace {

class SecondUserTest : public CliTest {
protected:
    void SetUp() override
    {
        if (const std::string why = secondUserUnavailable(); !why.empty())
            GTEST_SKIP() << why;
        // The temporary folder is its owner's alone; the second user must reach what is inside.
        ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
        dir.mkdir("Musica/Alfa/CD1");
        dir.mkdir("Musica/Alfa/CD2");
        dir.mkdir("Musica/Beta");
        ASSERT_EQ(run({"--yes", music()}).exitCode, 0);
        oldIndex = index();
        ASSERT_EQ(oldIndex.size(), 3 * 260u);
        dir.mkdir("Musica/Gamma");
        // The collection is the second user's own, as a user's music is.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(music()))
            ASSERT_EQ(lchown(entry.path().c_str(), SecondUser, SecondUser), 0) << entry.path();
        ASSERT_EQ(lchown(music().c_str(), SecondUser, SecondUser), 0);
    }
    ProcessResult runAsSecondUser(const std::vector<std::string>& args) const
    {
        ProcessOptions options;
        options.user = SecondUser;
        return runProcess(BRIMSEL_INDEX_EXE, args, options);
    }

    std::string oldIndex;
};

struct UnlistableCase : LabelledCase {
    const char* folder; // inside Musica; empty for Musica itself
    const char* told;   // what the dry run says of it, before its path
};

class UnlistableFolderTest : public SecondUserTest, public ::testing::WithParamInterface<UnlistableCase> {
protected:
    /// The folder that may be written and entered, but not listed.
    std::string closed() const
    {
        const std::string folder = GetParam().folder;
        return folder.empty() ? music() : music() + "/" + folder;
    }
    void close() const { ASSERT_EQ(chmod(closed().c_str(), 0333), 0); }
};

// What cannot be listed cannot be told to hold no album or no disc, and a folder whose
// attributes cannot be read (Linux lets nobody read another's attributes without the right to
// read the folder) cannot be told to be a plain one: the build ends with the standard error
// report, and the old index stays.
TEST_P(UnlistableFolderTest, EndsTheBuildAndKeepsTheOldIndex)
{
    close();
    const std::string names = listNames(music());

    const ProcessResult built = runAsSecondUser({"--yes", music()});
    EXPECT_EQ(built.exitCode, 1);
    EXPECT_EQ(built.out, "");
    EXPECT_EQ(built.err, "File access denied.\n");
    EXPECT_TRUE(index() == oldIndex) << "the old index stays whole, " << index().size() << " bytes";
    EXPECT_EQ(listNames(music()), names);
}

TEST_P(UnlistableFolderTest, TheDryRunNamesTheFolderAndFails)
{
    close();
    const ProcessResult dryRun = runAsSecondUser({"--dry-run", music()});
    EXPECT_EQ(dryRun.exitCode, 1);
    EXPECT_NE(dryRun.out.find(GetParam().told + ("\"" + closed() + "\": File access denied\n")), std::string::npos)
        << dryRun.out;
    EXPECT_EQ(dryRun.out.find("Verrebbe"), std::string::npos) << dryRun.out;
}

INSTANTIATE_TEST_SUITE_P(Folders, UnlistableFolderTest,
                         ::testing::Values(UnlistableCase{{"Destination"}, "", "Impossibile elencare "},
                                           UnlistableCase{{"Album"}, "Alfa", "Impossibile leggere gli attributi di "},
                                           UnlistableCase{
                                               {"DiscFolder"}, "Alfa/CD1", "Impossibile leggere gli attributi di "}),
                         ByLabel());

struct RefusalCase : LabelledCase {
    std::function<void(const std::string& music)> prepare;
    const char* foretold; ///< the rule by which the dry run foretells it
};

class ForetoldRefusalTest : public SecondUserTest, public ::testing::WithParamInterface<RefusalCase> {};

// A folder that takes no index from this user: the dry run says so beforehand, by the rule that
// will refuse it, and fails as the real run does, which makes no temporary file and ends on
// message 4 with the system's reason.
TEST_P(ForetoldRefusalTest, TheDryRunForetellsWhatTheBuildMeets)
{
    GetParam().prepare(music());
    const std::string names = listNames(music());

    const ProcessResult dryRun = runAsSecondUser({"--dry-run", music()});
    EXPECT_EQ(dryRun.exitCode, 1);
    EXPECT_NE(dryRun.out.find("Non verrebbe scritto: " + music() + "/ALBUMS.INF (" + GetParam().foretold + ")\n"),
              std::string::npos)
        << dryRun.out;

    const ProcessResult built = runAsSecondUser({"--yes", music()});
    EXPECT_EQ(built.exitCode, 1);
    const std::string refused = lines::CannotCreate + "File access denied\n";
    ASSERT_GE(built.err.size(), refused.size());
    EXPECT_EQ(built.err.substr(built.err.size() - refused.size()), refused) << built.err;
    EXPECT_TRUE(index() == oldIndex);
    EXPECT_EQ(listNames(music()), names) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(Folders, ForetoldRefusalTest,
                         ::testing::Values(
                             // This user may list the folder but not write it.
                             RefusalCase{{"NotWritable"},
                                         [](const std::string& music) { ASSERT_EQ(chmod(music.c_str(), 0555), 0); },
                                         "cartella non scrivibile"},
                             // Everybody may write the folder, but only owners may change their entries (mode 1777,
                             // as /tmp), and the index is root's.
                             RefusalCase{{"StickyWithAnotherUsersIndex"},
                                         [](const std::string& music) {
                                             ASSERT_EQ(lchown(music.c_str(), 0, 0), 0);
                                             ASSERT_EQ(chmod(music.c_str(), 01777), 0);
                                             ASSERT_EQ(lchown((music + "/ALBUMS.INF").c_str(), 0, 0), 0);
                                         },
                                         "ALBUMS.INF di un altro utente in una cartella condivisa"}),
                         ByLabel());

// The old index is root's and may not be read by this user: the line before the question says so,
// and the build goes on to replace it, as the folder is this user's to change.
TEST_F(SecondUserTest, AnOldIndexThatMayNotBeReadIsToldAndReplaced)
{
    const std::string path = music() + "/ALBUMS.INF";
    ASSERT_EQ(lchown(path.c_str(), 0, 0), 0);
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    const std::string told = "ALBUMS.INF esistente: impossibile leggerlo (File access denied).\n";

    const ProcessResult dryRun = runAsSecondUser({"--dry-run", music()});
    EXPECT_EQ(dryRun.exitCode, 0);
    EXPECT_NE(dryRun.out.find("Verrebbe sostituito: " + path + "\n" + told), std::string::npos) << dryRun.out;

    const ProcessResult built = runAsSecondUser({"--yes", music()});
    EXPECT_EQ(built.exitCode, 0);
    EXPECT_EQ(built.err, told + lines::ReplaceYes);
    EXPECT_EQ(built.out, lines::Created);
    EXPECT_EQ(index().size(), 4 * 260u);
}

// What the second user may not read in a collection, and whether a build gets past it.
struct ClosedEntryCase : LabelledCase {
    const char* entry; ///< inside Musica, made root's alone
    bool folder;       ///< a folder, else a file
    bool written;      ///< whether a build writes the index all the same
};

class SameDecisionsTest : public SecondUserTest, public ::testing::WithParamInterface<ClosedEntryCase> {
protected:
    /// Musica with the case's entry root's alone, and the old index back in place.
    void prepare() const
    {
        const std::string path = music() + "/" + GetParam().entry;
        if (GetParam().folder) {
            std::filesystem::create_directories(path);
            ASSERT_EQ(chmod(path.c_str(), 0700), 0);
        } else {
            dir.write(std::string("Musica/") + GetParam().entry, "immagine", 0600);
        }
        ASSERT_EQ(lchown(path.c_str(), 0, 0), 0);
        dir.write("Musica/ALBUMS.INF", oldIndex);
        ASSERT_EQ(lchown((music() + "/ALBUMS.INF").c_str(), SecondUser, SecondUser), 0);
    }
    bool written() const { return index() != oldIndex; }
};

// --verbose and --dry-run take the build's own decisions: what ends a build ends them, and what
// a build passes over without reading, they pass over too, whatever they tell of it.
TEST_P(SameDecisionsTest, TheDryRunAndVerboseEndWhereTheBuildEnds)
{
    prepare();
    const ProcessResult dryRun = runAsSecondUser({"--dry-run", music()});
    EXPECT_FALSE(written());
    const ProcessResult verbose = runAsSecondUser({"--yes", "--verbose", music()});
    const bool writtenVerbose = written();
    prepare();
    const ProcessResult plain = runAsSecondUser({"--yes", music()});

    EXPECT_EQ(written(), GetParam().written) << plain.err;
    EXPECT_EQ(plain.exitCode, GetParam().written ? 0 : 1) << plain.err;
    EXPECT_EQ(writtenVerbose, GetParam().written) << verbose.err;
    EXPECT_EQ(verbose.exitCode, plain.exitCode) << verbose.err;
    EXPECT_EQ(dryRun.exitCode, plain.exitCode) << dryRun.out;
}

INSTANTIATE_TEST_SUITE_P(Entries, SameDecisionsTest,
                         ::testing::Values(ClosedEntryCase{{"FileInTheMusicFolder"}, "cover.jpg", false, true},
                                           ClosedEntryCase{{"FileInAnAlbum"}, "Alfa/cover.jpg", false, true},
                                           ClosedEntryCase{{"OtherFolderInAnAlbum"}, "Alfa/Extra", true, true},
                                           ClosedEntryCase{{"HiddenFolderInAnAlbum"}, "Alfa/.cache", true, true},
                                           ClosedEntryCase{{"DiscFolder"}, "Alfa/CD3", true, false},
                                           ClosedEntryCase{{"AlbumFolder"}, "Delta", true, false}),
                         ByLabel());

} // namespace
} // namespace brimsel::test
