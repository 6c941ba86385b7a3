// What a build tells besides its messages: the report of the scan and what replacing an existing
// index would change, one table of cases on the fake file layer, as every front end shows them.
#include "index/BuildReport.h"
#include "OpenCodec.h"

#include "CaseLabel.h"
#include "ScriptedFrontEnd.h"
#include "index/AlbumTable.h"
#include "index/ChangeSummary.h"
#include "index/IndexBuildCommand.h"
#include "platform/AnsiCodec.h"
#include "platform/FakeFileSystem.h"

#include <functional>
#include <gtest/gtest.h>

namespace brimsel {
namespace {

using platform::Attribute::Archive;
using platform::Attribute::Directory;
using Lines = std::vector<std::string>;

// Hands back each text unchanged, so the expected lines can hold the names' own UTF-8 bytes with
// nothing escaped or altered.
std::string asItIs(std::string_view text)
{
    return std::string(text);
}

// One collection and the lines expected for it. The two lists are kept apart because their order
// differs: `leftOut` follows the order in which the entries were added to the fake file system,
// while `afterWriting` starts with the number of albums and then sorts by byte value, so "CD5"
// comes before "Disc2" and "cd01" last.
struct ReportCase : test::LabelledCase {
    std::function<void(platform::FakeFileSystem&)> make; ///< what /m holds besides the album Alfa
    Lines leftOut;                                       ///< what --verbose and a dry run tell
    Lines afterWriting; ///< what the window adds to its success message, each kind in order
};

class BuildReportTest : public ::testing::TestWithParam<ReportCase> {};

// Each reason a folder gets no record, each kind of near miss, names the player shows otherwise,
// and nothing to tell.
TEST_P(BuildReportTest, TellsWhatTheScanLeftOutAndAltered)
{
    platform::FakeFileSystem fs;
    fs.addFolder("/m");
    fs.addFolder("/m/Alfa");
    GetParam().make(fs);
    const platform::AnsiCodec codec = test::openCodec();
    IndexBuildCommand command(fs, codec);
    test::ScriptedFrontEnd ui;
    BuildReport report("/m");
    // The run fills the report through the pointer, so both lists can be asked for only after it.
    // An outcome other than Written ends the test here, since the table read below would not be
    // that of a finished build.
    ASSERT_EQ(command.run(BuildRequest{"/m", false, {}}, ui, &report).outcome, BuildOutcome::Written);

    EXPECT_EQ(report.leftOut(fs, asItIs), GetParam().leftOut);
    EXPECT_EQ(report.afterWriting(command.table(), codec, asItIs), GetParam().afterWriting);
}

// The default is the Directory bit alone, which is what the scan accepts for an album or a disc
// folder. The rows pass one more bit to have a folder left out, and the report then names that
// bit.
void folder(platform::FakeFileSystem& fs, const std::string& path, platform::AttributeSet attributes = Directory)
{
    fs.add(path, attributes);
}

// The first row has a single CD1 and expects no lines at all, not even the number of albums: that
// sentence appears only when something follows it, as in the other rows.
INSTANTIATE_TEST_SUITE_P(
    Collections, BuildReportTest,
    ::testing::Values(
        ReportCase{{"NothingToTell"}, [](platform::FakeFileSystem& fs) { folder(fs, "/m/Alfa/CD1"); }, {}, {}},
        ReportCase{{"FoldersLeftOut"},
                   [](platform::FakeFileSystem& fs) {
                       folder(fs, "/m/.nascosta", Directory | platform::Attribute::Hidden);
                       folder(fs, "/m/Sistema", Directory | platform::Attribute::System);
                       folder(fs, "/m/Protetta", Directory | platform::Attribute::ReadOnly);
                       folder(fs, "/m/Collegata", Directory | platform::Attribute::ReparsePoint);
                       // A bit without a word of its own is reported by its decimal value: 0x800
                       // is 2048.
                       folder(fs, "/m/Compressa", Directory | 0x800);
                       // A plain file beside the albums is neither an album nor a folder left out,
                       // so no line is expected for it.
                       fs.add("/m/brano.mp3", Archive);
                   },
                   {"Cartella esclusa: \".nascosta\" (nascosta)", "Cartella esclusa: \"Sistema\" (di sistema)",
                    "Cartella esclusa: \"Protetta\" (di sola lettura)",
                    "Cartella esclusa: \"Collegata\" (collegamento simbolico)",
                    "Cartella esclusa: \"Compressa\" (attributo 2048)"},
                   {"1 album scritto in ALBUMS.INF.", "Cartella esclusa: \".nascosta\" (nascosta)",
                    "Cartella esclusa: \"Collegata\" (collegamento simbolico)",
                    "Cartella esclusa: \"Compressa\" (attributo 2048)",
                    "Cartella esclusa: \"Protetta\" (di sola lettura)", "Cartella esclusa: \"Sistema\" (di sistema)"}},
        ReportCase{{"DiscFoldersNearlyCounted"},
                   [](platform::FakeFileSystem& fs) {
                       // None of these entries counts as a disc, so no "manca" line is expected
                       // either, although CD1 to CD4 are all absent as usable folders. The space
                       // in "CD 1", the zero in "cd01" and the 5 in "CD5" all fall under the same
                       // reason, a number other than CD1-CD4.
                       folder(fs, "/m/Alfa/CD 1");
                       folder(fs, "/m/Alfa/cd01");
                       folder(fs, "/m/Alfa/CD5");
                       folder(fs, "/m/Alfa/Disc2");
                       fs.add("/m/Alfa/CD3", Archive);
                       // The name is right, but the Archive bit, 32, beside Directory is enough
                       // for the folder not to count.
                       folder(fs, "/m/Alfa/CD4", Directory | Archive);
                       // "Extra" gets no line: unlike "Disc2", it is not taken for an attempt at a
                       // disc folder.
                       folder(fs, "/m/Alfa/Extra");
                   },
                   {"In \"Alfa\": \"CD 1\" non contata: numero diverso da CD1-CD4",
                    "In \"Alfa\": \"cd01\" non contata: numero diverso da CD1-CD4",
                    "In \"Alfa\": \"CD5\" non contata: numero diverso da CD1-CD4",
                    "In \"Alfa\": \"Disc2\" non contata: parola diversa da CD",
                    "In \"Alfa\": \"CD3\" non contata: è un file", "In \"Alfa\": \"CD4\" non contata: attributo 32"},
                   {"1 album scritto in ALBUMS.INF.", "In \"Alfa\": \"CD 1\" non contata: numero diverso da CD1-CD4",
                    "In \"Alfa\": \"CD3\" non contata: è un file", "In \"Alfa\": \"CD4\" non contata: attributo 32",
                    "In \"Alfa\": \"CD5\" non contata: numero diverso da CD1-CD4",
                    "In \"Alfa\": \"Disc2\" non contata: parola diversa da CD",
                    "In \"Alfa\": \"cd01\" non contata: numero diverso da CD1-CD4"}},
        ReportCase{{"DiscsMissingBelowTheHighest"},
                   [](platform::FakeFileSystem& fs) {
                       // Lower case counts, so cd4 makes 4 the highest disc. Of the numbers below
                       // it only 2 is there, which leaves 1 and 3 to be reported as missing.
                       folder(fs, "/m/Alfa/cd4");
                       folder(fs, "/m/Alfa/CD2");
                   },
                   {"In \"Alfa\": manca CD1", "In \"Alfa\": manca CD3"},
                   {"1 album scritto in ALBUMS.INF.", "In \"Alfa\": manca CD1", "In \"Alfa\": manca CD3"}},
        ReportCase{
            {"NamesThePlayerShowsOtherwise"},
            [](platform::FakeFileSystem& fs) {
                // All four folders become albums, so nothing is left out and the count is 5 with
                // Alfa. The code page lacks the third letter's accented form after "Dvo", which
                // turns into one "?" although it takes two bytes in UTF-8; the next accented
                // letter survives.
                folder(fs, "/m/Dvo\xC5\x99\xC3\xA1k - Symfonie");
                folder(fs, "/m/\xE6\x9D\xB1\xE4\xBA\xAC");
                // This name fits the code page and is short enough, so it adds to the count but
                // has no line of its own.
                folder(fs, "/m/Caf\xC3\xA9");
                folder(fs, "/m/" + std::string(300, 'x'));
            },
            {},
            {"5 album scritti in ALBUMS.INF.",
             "\"Dvo\xC5\x99\xC3\xA1k - Symfonie\" sul lettore: \"Dvo?\xC3\xA1k - Symfonie\" (caratteri "
             "sostituiti da \"?\")",
             "\"" + std::string(300, 'x') + "\" sul lettore: \"" + std::string(255, 'x') + "\" (accorciato a 255 byte)",
             "\"\xE6\x9D\xB1\xE4\xBA\xAC\" sul lettore: \"??\" (caratteri sostituiti da \"?\")"}}),
    test::ByLabel());

// An old index set against a new one that is the same in each row but for its title: Alfa with 2
// discs and Beta with 0. Names and titles are given as the table stores them, in the code page.
struct ChangeCase : test::LabelledCase {
    const char* oldTitle; ///< null for an old index without a title
    std::vector<std::pair<const char*, std::int32_t>> oldAlbums;
    const char* newTitle; ///< null for none
    const char* summary;
};

class ChangeSummaryTest : public ::testing::TestWithParam<ChangeCase> {};

// What replacing an index would change: its albums and its title, as the player shows them.
TEST_P(ChangeSummaryTest, TellsTheAlbumsAndTheTitle)
{
    // A missing title goes in as empty text with the flag false, so the null pointer itself never
    // reaches the table.
    AlbumTable old;
    old.resetToTitle(GetParam().oldTitle ? GetParam().oldTitle : "", GetParam().oldTitle != nullptr);
    for (const auto& [name, discs] : GetParam().oldAlbums)
        old.appendAlbum(name, discs);
    IndexFile existing;
    existing.readable = true;
    // The old table is written out and read back, so the comparison gets its contents the way a
    // stored index would supply them. `readable` is set by hand because no file is opened here.
    ASSERT_EQ(readIndex(old.fileImage(), existing.contents), IndexDefect::None);

    AlbumTable now;
    now.resetToTitle(GetParam().newTitle ? GetParam().newTitle : "", GetParam().newTitle != nullptr);
    now.appendAlbum("Alfa", 2);
    now.appendAlbum("Beta", 0);
    // The codec turns stored text into UTF-8 for the summary: the single byte \xE9 in the new
    // title comes out as \xC3\xA9.
    EXPECT_EQ(changeSummary(existing, now, test::openCodec(), asItIs), GetParam().summary);
}

// In AlbumsChanged, Beta is new, Gamma and Delta are gone, and Alfa goes from 1 disc to 2, hence
// 1, 2 and 1. Once anything differs, all three numbers are given, even as zeros when only the
// title changes; a title that stays the same, or is absent on both sides, is not mentioned.
INSTANTIATE_TEST_SUITE_P(
    Indexes, ChangeSummaryTest,
    ::testing::Values(ChangeCase{{"Identical"}, "Jazz", {{"Alfa", 2}, {"Beta", 0}}, "Jazz", "nessuna differenza."},
                      ChangeCase{{"AlbumsChanged"},
                                 nullptr,
                                 {{"Alfa", 1}, {"Gamma", 0}, {"Delta", 3}},
                                 nullptr,
                                 "1 album nuovo, 2 rimossi, 1 con un numero di CD diverso."},
                      ChangeCase{{"TitleRemoved"},
                                 "Classici italiani",
                                 {{"Alfa", 2}, {"Beta", 0}},
                                 nullptr,
                                 "0 album nuovi, 0 rimossi, 0 con un numero di CD diverso; il titolo \xC2\xAB"
                                 "Classici italiani\xC2\xBB verrebbe tolto."},
                      ChangeCase{{"TitleAdded"},
                                 nullptr,
                                 {{"Alfa", 2}},
                                 "Jazz",
                                 "1 album nuovo, 0 rimossi, 0 con un numero di CD diverso; il titolo \xC2\xAB"
                                 "Jazz\xC2\xBB verrebbe aggiunto."},
                      ChangeCase{{"TitleChanged"},
                                 "Jazz",
                                 {{"Alfa", 2}, {"Beta", 0}},
                                 "Caf\xE9",
                                 "0 album nuovi, 0 rimossi, 0 con un numero di CD diverso; il titolo \xC2\xAB"
                                 "Jazz\xC2\xBB diventerebbe \xC2\xAB"
                                 "Caf\xC3\xA9\xC2\xBB."}),
    test::ByLabel());

// A plain TEST can share this suite name because the parameterised cases are registered under the
// "Indexes/" prefix.
TEST(ChangeSummaryTest, AnOldIndexThatCannotBeComparedSaysWhy)
{
    const platform::AnsiCodec codec = test::openCodec();
    AlbumTable now;
    now.resetToTitle("", false);
    IndexFile unreadable;
    // Only the error is set and `readable` keeps its default, so the summary gives the reason for
    // the failed read instead of comparing albums.
    unreadable.error = platform::IoError::fromCode(5);
    EXPECT_EQ(changeSummary(unreadable, now, codec, asItIs), "impossibile leggerlo (File access denied).");
    IndexFile malformed;
    malformed.readable = true;
    // The file could be read but its size is no whole number of records, so the defect is told and
    // the contents, left empty here, are not compared.
    malformed.defect = IndexDefect::PartialRecord;
    EXPECT_EQ(changeSummary(malformed, now, codec, asItIs),
              "non è un indice valido: la dimensione non è un multiplo di 260 byte.");
}

} // namespace
} // namespace brimsel
