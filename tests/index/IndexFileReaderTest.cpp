/*
 * Feeds readIndex the image of a small AlbumTable, as written, cut short and with a byte altered,
 * along with blocks of zeros, and checks the defect it reports and what reaches the contents.
 */
#include "index/IndexFileReader.h"

#include "index/AlbumTable.h"

#include <gtest/gtest.h>

namespace brimsel {
namespace {

std::string sampleImage()
{
    AlbumTable table;
    table.resetToTitle("Titolo", true);
    table.appendAlbum("Uno", 1);
    table.appendAlbum("Due", 4);
    return table.fileImage();
}

TEST(IndexFileReaderTest, ReadsBackWhatTheTableWrote)
{
    IndexContents contents;
    ASSERT_EQ(readIndex(sampleImage(), contents), IndexDefect::None);
    EXPECT_TRUE(contents.hasTitle);
    EXPECT_EQ(contents.title, "Titolo");
    ASSERT_EQ(contents.albums.size(), 2u);
    EXPECT_EQ(contents.albums[1].name, "Due");
    EXPECT_EQ(contents.albums[1].discFolders, 4);
}

TEST(IndexFileReaderTest, EveryTruncationIsRefusedCleanly)
{
    const std::string image = sampleImage();
    // A cut at 260 or 520 bytes leaves whole records, so it reads as a shorter but valid index. A
    // cut at 261 breaks a record and must leave no albums behind.
    for (std::size_t length = 0; length < image.size(); ++length) {
        IndexContents contents;
        const IndexDefect defect = readIndex(image.substr(0, length), contents);
        if (length % 260 == 0 && length > 0) {
            EXPECT_EQ(defect, IndexDefect::None);
            continue;
        }
        EXPECT_EQ(defect, length == 0 ? IndexDefect::Empty : IndexDefect::PartialRecord) << length;
        EXPECT_TRUE(contents.albums.empty());
    }
}

TEST(IndexFileReaderTest, SizeAndTitleCountLimits)
{
    IndexContents contents;
    // With records of 260 bytes, 52000 bytes are 200 records and still fit, while 52260 are 201
    // and do not.
    EXPECT_EQ(readIndex(std::string(52000, '\0'), contents), IndexDefect::None);
    EXPECT_EQ(readIndex(std::string(52260, '\0'), contents), IndexDefect::TooLarge);

    std::string image = sampleImage();
    for (const char count : {'\x02', '\xff'}) {
        image[256] = count;
        EXPECT_EQ(readIndex(image, contents), IndexDefect::BadTitleCount) << int(count);
    }
}

} // namespace
} // namespace brimsel
