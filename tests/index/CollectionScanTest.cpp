#include "index/CollectionScan.h"
#include "OpenCodec.h"

#include "CaseLabel.h"
#include "TableText.h"
#include "TempDir.h"
#include "index/ScanObserver.h"
#include "platform/AnsiCodec.h"
#include "platform/FakeFileSystem.h"
#include "platform/NativeFileSystem.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/xattr.h>
#include <unistd.h>
#endif

namespace brimsel {
namespace {

using platform::Attribute::Archive;
using platform::Attribute::Directory;
using test::albumsOf;

class ScanTest : public ::testing::Test {
protected:
    std::string scan(platform::FileSystem& fs, const std::string& destination)
    {
        table.resetToTitle("Titolo", true);
        const std::unique_ptr<platform::OpenFolder> folder = fs.openFolder(destination);
        if (!folder)
            return "(no folder)";
        ScanAlbums(*folder, codec, table);
        return albumsOf(table);
    }
    /// The scan of the fake's "/m", as it ends.
    ScanResult scanFake(ScanObserver* observer = nullptr)
    {
        table.resetToTitle("", false);
        const std::unique_ptr<platform::OpenFolder> folder = fake.openFolder("/m");
        EXPECT_TRUE(folder);
        return folder ? ScanAlbums(*folder, codec, table, observer) : ScanResult{};
    }
    std::string scanTemp() { return scan(native, dir.path()); }

    test::TempDir dir;
    platform::NativeFileSystem native;
    platform::FakeFileSystem fake;
    platform::AnsiCodec codec = brimsel::test::openCodec();
    AlbumTable table;
};

TEST_F(ScanTest, EmptyFolderOrFilesOnlyGiveNoAlbums)
{
    EXPECT_EQ(scanTemp(), "");
    dir.write("traccia.mp3");
    dir.write("CD1");
    EXPECT_EQ(scanTemp(), "");
    EXPECT_EQ(table.albumCount(), 1);
}

TEST_F(ScanTest, SortsByNameWithAsciiLettersUpperCased)
{
    for (const char* name :
         {"Zeta", "alpha", "Beta", "10cc", "_under", "\xC3\x88lite", "\xC3\xA8re", "Alp", "beta2", "CD1"})
        dir.mkdir(name);
    // Digits before letters, case ignored, a prefix first, "_" after "Z", bytes from 128 last
    // by value (È is C8, è is E8 in the code page) with their case unchanged.
    EXPECT_EQ(scanTemp(), "10cc:0|Alp:0|alpha:0|Beta:0|beta2:0|CD1:0|Zeta:0|_under:0|\xC8lite:0|\xE8re:0");
    EXPECT_EQ(table.slot(1).name(), "Titolo") << "record 1 is never sorted";
}

TEST_F(ScanTest, EqualKeysAreOnlyMovedByExchangesWithOthers)
{
    // The listing order decides: with "b", "B", "a" the exchange sort gives a, B, b, where a
    // stable sort would give a, b, B.
    platform::FakeFileSystem listing;
    listing.addFolder("/m");
    for (const char* name : {"b", "B", "a"})
        listing.addFolder(std::string("/m/") + name);
    EXPECT_EQ(scan(listing, "/m"), "a:0|B:0|b:0");
}

struct DiscCase : test::LabelledCase {
    std::function<void(const test::TempDir&)> make;
    int expected;
};

class DiscFolderTest : public ScanTest, public ::testing::WithParamInterface<DiscCase> {};

TEST_P(DiscFolderTest, CountsPlainFoldersNamedCD1ToCD4)
{
    dir.mkdir("Album");
    GetParam().make(dir);
    EXPECT_EQ(scanTemp(), "Album:" + std::to_string(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Names, DiscFolderTest,
                         ::testing::Values(DiscCase{"AnyLetterCase",
                                                    [](auto& d) {
                                                        d.mkdir("Album/cd1");
                                                        d.mkdir("Album/Cd2");
                                                        d.mkdir("Album/CD3");
                                                    },
                                                    3},
                                           DiscCase{"AllFour",
                                                    [](auto& d) {
                                                        for (auto n : {"CD1", "CD2", "CD3", "CD4"})
                                                            d.mkdir(std::string("Album/") + n);
                                                    },
                                                    4},
                                           DiscCase{"OtherNumbersAndWords",
                                                    [](auto& d) {
                                                        for (auto n : {"CD5", "CD01", "CD 1", "Disc1", "CD0", "CD"})
                                                            d.mkdir(std::string("Album/") + n);
                                                    },
                                                    0},
                                           DiscCase{"AFileNamedCD1", [](auto& d) { d.write("Album/CD1"); }, 0}),
                         test::ByLabel());

#ifndef _WIN32
// What only POSIX folders carry; the Windows attributes are the Windows file layer's tests.
INSTANTIATE_TEST_SUITE_P(Posix, DiscFolderTest,
                         ::testing::Values(DiscCase{"ReadOnlyCD1",
                                                    [](auto& d) {
                                                        d.mkdir("Album/CD1", 0555);
                                                        d.mkdir("Album/CD2");
                                                    },
                                                    1},
                                           DiscCase{"LinkedCD1",
                                                    [](auto& d) {
                                                        d.mkdir("Album/vero");
                                                        symlink("vero", (d / "Album/CD1").c_str());
                                                    },
                                                    0},
                                           DiscCase{"HiddenByDosAttribute",
                                                    [](auto& d) {
                                                        const std::string cd1 = d.mkdir("Album/CD1");
                                                        d.mkdir("Album/CD2");
                                                        if (setxattr(cd1.c_str(), "user.DOSATTRIB", "0x2", 3, 0) != 0)
                                                            rmdir(cd1.c_str()); // no xattrs here: same count
                                                    },
                                                    1}),
                         test::ByLabel());

TEST_F(ScanTest, OnlyPlainFoldersAreAlbums)
{
    dir.mkdir("Album");
    dir.mkdir(".nascosto");
    dir.mkdir("SolaLettura", 0555);
    dir.mkdir("elsewhere/Sub");
    symlink((dir / "elsewhere").c_str(), (dir / "Collegamento").c_str());
    dir.write("file.mp3");
    EXPECT_EQ(scanTemp(), "Album:0|elsewhere:0");
}

// Hidden by the attribute that Wine and Samba keep, or by a leading dot whatever it says.
TEST_F(ScanTest, DosAttributeAndLeadingDotHide)
{
    const std::string hidden = dir.mkdir("Nascosto");
    const std::string dotted = dir.mkdir(".Trash-1000");
    dir.mkdir("Visibile");
    if (setxattr(hidden.c_str(), "user.DOSATTRIB", "0x2", 3, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user extended attributes";
    ASSERT_EQ(setxattr(dotted.c_str(), "user.DOSATTRIB", "0x10", 4, 0), 0);
    EXPECT_EQ(scanTemp(), "Visibile:0");
}
#endif

TEST_F(ScanTest, NamesAreStoredInTheCodePageAndCutAfterConversion)
{
    dir.mkdir("Caf\xC3\xA9");              // é is one byte in the code page
    dir.mkdir("\xE6\x97\xA5\xE6\x9C\xAC"); // two characters it lacks
#ifdef _WIN32
    EXPECT_EQ(scanTemp(), "??:0|Caf\xE9:0");
#else
    // Names only POSIX keeps: bytes that are not UTF-8, and a name of 255 bytes whose path is
    // longer than Windows allows.
    dir.mkdir("bad\xFF"); // not UTF-8: kept byte for byte
    dir.mkdir(std::string(255, 'n'));
    EXPECT_EQ(scanTemp(), "??:0|bad\xFF:0|Caf\xE9:0|" + std::string(255, 'n') + ":0");
#endif

    // 200 characters of two bytes each fit once converted; 300 plain ones are cut.
    platform::FakeFileSystem longNames;
    longNames.addFolder("/m");
    std::string accented;
    for (int i = 0; i < 200; ++i)
        accented += "\xC3\xA9";
    longNames.addFolder("/m/" + accented);
    longNames.addFolder("/m/" + std::string(300, 'x'));
    longNames.addFolder("/m/" + std::string(300, 'x') + "/CD1");
    EXPECT_EQ(scan(longNames, "/m"), std::string(255, 'x') + ":1|" + std::string(200, '\xE9') + ":0");
}

TEST_F(ScanTest, AnAlbumIsOpenedByItsOwnNameWhenItsStoredNameDiffers)
{
    dir.mkdir("\xE6\x97\xA5/CD1");
    dir.mkdir("\xE6\x97\xA5/CD2");
    EXPECT_EQ(scanTemp(), "?:2");
}

TEST_F(ScanTest, AttributeBitsThatRealFoldersCannotShow)
{
    fake.addFolder("/m");
    fake.add("/m/Archivio", Directory | Archive);
    fake.add("/m/Sistema", Directory | platform::Attribute::System);
    fake.add("/m/Compresso", Directory | 0x800);
    fake.add("/m/NonIndicizzato", Directory | 0x2000);
    fake.addFolder("/m/Album");
    fake.add("/m/Album/CD1", Directory | Archive);
    fake.add("/m/Album/CD2", Directory | platform::Attribute::System);
    fake.addFolder("/m/Album/CD3");
    EXPECT_EQ(scan(fake, "/m"), "Album:1");
}

struct ListingErrorCase : test::LabelledCase {
    const char* brokenFolder;
    bool atStart;             ///< the listing cannot start, rather than breaking off after its entries
    int error;                ///< a Windows system error code, as the fake layer reports
    const char* failedFolder; ///< what ScanResult::failure names
};

class ListingErrorTest : public ScanTest, public ::testing::WithParamInterface<ListingErrorCase> {};

// A folder that may not be listed, whose disk fails while it is read, or that went since it was
// seen (the destination was there when it was opened, an album when the destination was
// listed), cannot be told to hold no album or no disc: the scan ends with the error.
TEST_P(ListingErrorTest, EndsTheScan)
{
    fake.addFolder("/m");
    fake.addFolder("/m/Alfa");
    fake.addFolder("/m/Alfa/CD1");
    fake.addFolder("/m/Beta");
    const std::string broken = GetParam().brokenFolder;
    if (GetParam().atStart)
        fake.makeUnlistable(broken, GetParam().error);
    else
        fake.breakListing(broken, GetParam().error);
    const ScanResult result = scanFake();
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->folder, GetParam().failedFolder);
    EXPECT_EQ(result.failure->error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(Errors, ListingErrorTest,
                         ::testing::Values(ListingErrorCase{{"AlbumAccessDenied"}, "/m/Alfa", true, 5, "Alfa"},
                                           ListingErrorCase{{"AlbumGone"}, "/m/Alfa", true, 3, "Alfa"},
                                           ListingErrorCase{{"DestinationAccessDenied"}, "/m", true, 5, ""},
                                           ListingErrorCase{{"DestinationGone"}, "/m", true, 2, ""},
                                           ListingErrorCase{{"AlbumDeviceErrorAtStart"}, "/m/Alfa", true, 1117, "Alfa"},
                                           ListingErrorCase{{"AlbumDriveNotReadyMidway"}, "/m/Alfa", false, 21, "Alfa"},
                                           ListingErrorCase{{"DestinationCrcErrorMidway"}, "/m", false, 23, ""},
                                           ListingErrorCase{{"DestinationDeviceErrorAtStart"}, "/m", true, 1117, ""}),
                         test::ByLabel());

TEST_F(ScanTest, StopsAtTheTablesLastSlot)
{
    for (const int albums : {199, 205}) {
        platform::FakeFileSystem collection;
        collection.addFolder("/m");
        for (int i = 0; i < albums; ++i)
            collection.addFolder("/m/A" + std::to_string(1000 + i));
        table.resetToTitle("", false);
        EXPECT_EQ(ScanAlbums(*collection.openFolder("/m"), codec, table).overflow, albums > 199) << albums;
        EXPECT_EQ(table.albumCount(), 200) << albums;
    }
}

// Records what a scan shows it.
class RecordingObserver final : public ScanObserver {
public:
    std::vector<std::string> seen;
    void destinationEntry(const platform::DirEntry& entry) override { seen.push_back(entry.name); }
    void albumEntry(std::string_view album, const platform::DirEntry& entry) override
    {
        seen.push_back(std::string(album) + "/" + entry.name);
    }
    void listingFailed(const ListingFailure& failure) override { seen.push_back("failed " + failure.folder); }
};

TEST_F(ScanTest, AnObserverSeesEverythingAndChangesNothing)
{
    dir.mkdir("Album/CD1");
    dir.mkdir("Album/Disc2");
    dir.write("Album/traccia.mp3");
    test::mkdirHidden(dir, ".nascosta");
    dir.mkdir("Protetta", test::ReadOnlyFolder);
    dir.write("file.mp3");
    const std::string without = scanTemp();
    const std::string imageWithout = table.fileImage();

    RecordingObserver observer;
    table.resetToTitle("Titolo", true);
    ScanAlbums(*native.openFolder(dir.path()), codec, table, &observer);
    EXPECT_EQ(albumsOf(table), without);
    EXPECT_EQ(table.fileImage(), imageWithout);
    std::sort(observer.seen.begin(), observer.seen.end());
    EXPECT_EQ(observer.seen,
              (std::vector<std::string>{".nascosta", "Album", "Album/CD1", "Album/Disc2", "Album/traccia.mp3",
                                        "Protetta", "file.mp3"}));
}

struct UnreadableCase : test::LabelledCase {
    const char* entry; ///< whose attributes cannot be read
    bool ends;         ///< whether a scan ends there
};

class UnreadableAttributesTest : public ScanTest, public ::testing::WithParamInterface<UnreadableCase> {};

// What a scan reads only to show an observer never ends it; what decides ends it with or
// without one, and the table is the same either way.
TEST_P(UnreadableAttributesTest, AnObserverEndsWhereAPlainScanEnds)
{
    fake.addFolder("/m");
    fake.add("/m/copertina.jpg", Archive);
    fake.addFolder("/m/Alfa");
    fake.addFolder("/m/Alfa/CD1");
    fake.addFolder("/m/Alfa/Extra");
    fake.add("/m/Alfa/CD2", Archive);
    fake.addFolder("/m/Beta");
    fake.hideAttributes(std::string("/m/") + GetParam().entry, platform::FakeFileSystem::AccessDenied);

    const ScanResult plain = scanFake();
    const std::string plainTable = table.fileImage();
    RecordingObserver observer;
    const ScanResult observed = scanFake(&observer);

    EXPECT_EQ(plain.failure.has_value(), GetParam().ends);
    EXPECT_EQ(observed.failure.has_value(), GetParam().ends);
    EXPECT_EQ(table.fileImage(), plainTable);
    if (!GetParam().ends) {
        EXPECT_EQ(albumsOf(table), "Alfa:1|Beta:0");
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, UnreadableAttributesTest,
                         ::testing::Values(UnreadableCase{{"FileInTheDestination"}, "copertina.jpg", false},
                                           UnreadableCase{{"OtherFolderInAnAlbum"}, "Alfa/Extra", false},
                                           UnreadableCase{{"FileNamedAsADisc"}, "Alfa/CD2", false},
                                           UnreadableCase{{"DiscFolder"}, "Alfa/CD1", true},
                                           UnreadableCase{{"AlbumFolder"}, "Beta", true}),
                         test::ByLabel());

// Shown for a report, an entry whose attributes cannot be read comes with what its kind tells.
TEST_F(ScanTest, AnObserverIsShownWhatCanBeToldOfAnUnreadableEntry)
{
    fake.addFolder("/m");
    fake.addFolder("/m/Alfa");
    fake.add("/m/Alfa/Extra", Directory | platform::Attribute::Hidden);
    fake.hideAttributes("/m/Alfa/Extra", platform::FakeFileSystem::AccessDenied);
    struct Shown final : ScanObserver {
        std::vector<platform::DirEntry> entries;
        void destinationEntry(const platform::DirEntry&) override {}
        void albumEntry(std::string_view, const platform::DirEntry& entry) override { entries.push_back(entry); }
        void listingFailed(const ListingFailure&) override {}
    } observer;
    EXPECT_FALSE(scanFake(&observer).failure);
    ASSERT_EQ(observer.entries.size(), 1u);
    EXPECT_EQ(observer.entries[0].attributes, Directory);
    EXPECT_FALSE(observer.entries[0].attributesKnown);
    EXPECT_EQ(observer.entries[0].need, platform::EntryNeed::Shown);
}

// The destination removed, and another folder made at its path, while the scan reads it: the
// folder held open is gone, and the scan says so rather than find no album.
TEST_F(ScanTest, ADestinationReplacedWhileReadEndsTheScan)
{
    fake.addFolder("/m");
    fake.addFolder("/m/Alfa");
    fake.beforeListing("/m", [this] {
        fake.remove("/m");
        fake.addFolder("/m");
    });
    const ScanResult result = scanFake();
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->folder, "");
    EXPECT_EQ(fake.classifyListingError(result.failure->error), platform::ListingError::Gone);
    EXPECT_EQ(table.albumCount(), 1);
}

TEST(SortAlbumsTest, LeavesRecordOneAndFewRecordsAlone)
{
    AlbumTable table;
    table.resetToTitle("zzz", true);
    SortAlbums(table);
    EXPECT_EQ(table.albumCount(), 1);
    table.appendAlbum("b", 1);
    SortAlbums(table);
    EXPECT_EQ(albumsOf(table), "b:1");
    table.appendAlbum("a", 2);
    SortAlbums(table);
    EXPECT_EQ(albumsOf(table), "a:2|b:1");
    EXPECT_EQ(table.slot(1).name(), "zzz");
}

} // namespace
} // namespace brimsel
