/*
 * Pins down the bytes an album index is made of: 260-byte records, each a name behind a length
 * byte and then a four-byte count, and the table that puts them after a title record. Raw bytes
 * are compared as well as values, because the tail of an earlier, longer name stays in a record
 * and travels with it. Each table test starts a build with resetToTitle and then appends, the
 * first album landing in slot 2.
 */
#include "index/AlbumTable.h"

#include <gtest/gtest.h>

namespace brimsel {
namespace {

TEST(AlbumRecordTest, CountIsLittleEndianSigned)
{
    TAlbumRecord record;
    record.setCount(0x01020304);
    EXPECT_EQ(record.bytes().substr(256), std::string("\x04\x03\x02\x01", 4));
    record.setCount(-2);
    EXPECT_EQ(record.bytes().substr(256), std::string("\xfe\xff\xff\xff", 4));
    EXPECT_EQ(record.count(), -2);
}

TEST(AlbumRecordTest, StoringAShorterValueLeavesTheRestOfTheField)
{
    TAlbumRecord record;
    record.storeName("Lunghissimo");
    record.storeName("Ab");
    EXPECT_EQ(record.name(), "Ab");
    // The literal is split after \x02 because "A" and "b" are hex digits and would be read into
    // the escape. Twelve bytes are the length byte and the eleven letters of "Lunghissimo".
    EXPECT_EQ(record.bytes().substr(0, 12),
              std::string("\x02"
                          "Abnghissimo",
                          12));
    record.storeName("");
    EXPECT_EQ(record.bytes().substr(0, 3),
              std::string("\x00"
                          "Ab",
                          3));
}

TEST(AlbumRecordTest, ValuesAreCutAt255Bytes)
{
    TAlbumRecord record;
    const std::string longName(300, 'x');
    record.storeName(longName);
    // The length byte and 255 characters fill bytes 0 to 255; one more "x" would make the count
    // 120.
    EXPECT_EQ(record.Name[0], 255);
    EXPECT_EQ(record.name(), longName.substr(0, 255));
    EXPECT_EQ(record.count(), 0) << "the name must not spill into Count";
}

TEST(AlbumTableTest, HoldsTheTitleRecordAndAtMost199Albums)
{
    AlbumTable table;
    table.resetToTitle("T", true);
    for (int i = 0; i < AlbumTable::MostAlbums; ++i)
        ASSERT_TRUE(table.appendAlbum("a", 1));
    EXPECT_FALSE(table.appendAlbum("one too many", 1));
    // The title record is counted too: 1 + 199 = 200 records, and 200 * 260 = 52000 bytes.
    EXPECT_EQ(table.albumCount(), 200);
    EXPECT_EQ(table.fileImage().size(), 52000u);
}

TEST(AlbumTableTest, ANewBuildWritesOnlyItsOwnRecords)
{
    AlbumTable table;
    table.resetToTitle("", false);
    table.appendAlbum("Primo", 1);
    table.appendAlbum("Secondo", 2);
    table.resetToTitle("", false);
    table.appendAlbum("Terzo", 3);

    const std::string image = table.fileImage();
    ASSERT_EQ(image.size(), 520u);
    EXPECT_EQ(table.slot(2).name(), "Terzo");
    EXPECT_EQ(table.slot(3).name(), "Secondo") << "slots above AlbumCount keep the earlier build";
}

TEST(AlbumTableTest, ExchangeMovesWholeRecords)
{
    AlbumTable table;
    table.resetToTitle("", false);
    table.appendAlbum("Lungo nome", 1);
    table.appendAlbum("B", 2);
    table.resetToTitle("", false);
    table.appendAlbum("A", 3); // slot 2 now "A" over the remains of "Lungo nome"
    table.appendAlbum("B", 2);
    table.exchange(2, 3);
    EXPECT_EQ(table.slot(3).name(), "A");
    EXPECT_EQ(table.slot(3).count(), 3);
    EXPECT_EQ(table.slot(3).bytes().substr(0, 10),
              std::string("\x01"
                          "Aungo nom",
                          10));
}

} // namespace
} // namespace brimsel
