/*
 * Checks how PNG pictures are measured and packed into one icon file. A helper makes the start of
 * a PNG of any size, which pngSize reads back and writeIco takes in a list; a second helper reads
 * numbers out of the finished icon so that its directory can be compared field by field. The last
 * test covers the input that is refused.
 */
#include "IconFile.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace brimsel::win {
namespace {

// The start of a PNG file of the given size: its signature and header chunk, and a few bytes
// standing in for the rest, which the icon file carries unread.
std::string png(std::uint32_t width, std::uint32_t height, std::string_view rest = "pixels")
{
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end. It is 8 bytes of signature, 4 for the chunk's length (13) and 4 for its name.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the highest byte first, so 300 becomes 00 00 01 2C.
    for (const std::uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((side >> shift) & 0xFF);
    bytes += std::string("\x08\x06\0\0\0", 5);
    return bytes + std::string(rest);
}

// Reads the lowest byte first, as icon files store numbers: the bytes 03 00 give 3. The loop runs
// from the last byte down so that each step shifts the higher ones up.
std::uint32_t at(const std::string& bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

TEST(IconFileTest, ReadsThePngsSize)
{
    const std::optional<PictureSize> size = pngSize(png(300, 17));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 300);
    EXPECT_EQ(size->height, 17);
    // Width and height end at byte 16 + 8 = 24, so 23 bytes lack the last one of the height.
    EXPECT_FALSE(pngSize(png(48, 48).substr(0, 23))) << "a header cut short";
    EXPECT_FALSE(pngSize("BM" + png(48, 48))) << "a bitmap is no PNG";
    EXPECT_FALSE(pngSize(png(0, 48))) << "no picture is 0 pixels wide";
}

TEST(IconFileTest, DirectoryNamesEachPictureAndThePicturesFollowUnchanged)
{
    const std::vector<std::string> pngs{png(16, 16, "a"), png(48, 48, "bcd"), png(256, 256, "ef")};
    std::string ico;
    std::string error;
    ASSERT_TRUE(writeIco(pngs, ico, error)) << error;

    EXPECT_EQ(at(ico, 0, 2), 0u);
    EXPECT_EQ(at(ico, 2, 2), 1u) << "an icon";
    ASSERT_EQ(at(ico, 4, 2), 3u) << "three pictures";
    // The first picture starts after the 6-byte header and three entries of 16 bytes, at 54. The
    // helper's pictures are 29 bytes plus their rest, so the next ones start at 54 + 30 = 84 and
    // 84 + 32 = 116.
    std::size_t expectedOffset = 6 + 3 * 16;
    const int sides[] = {16, 48, 0}; // 0 stands for 256
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        SCOPED_TRACE("picture " + std::to_string(i + 1));
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(at(ico, entry, 1), static_cast<std::uint32_t>(sides[i]));
        EXPECT_EQ(at(ico, entry + 1, 1), static_cast<std::uint32_t>(sides[i]));
        EXPECT_EQ(at(ico, entry + 2, 2), 0u) << "no palette";
        EXPECT_EQ(at(ico, entry + 4, 2), 1u) << "planes";
        EXPECT_EQ(at(ico, entry + 6, 2), 32u) << "bits per pixel";
        EXPECT_EQ(at(ico, entry + 8, 4), pngs[i].size());
        EXPECT_EQ(at(ico, entry + 12, 4), expectedOffset);
        EXPECT_EQ(ico.substr(expectedOffset, pngs[i].size()), pngs[i]);
        expectedOffset += pngs[i].size();
    }
    EXPECT_EQ(ico.size(), expectedOffset) << "nothing after the last picture";
}

TEST(IconFileTest, RefusesWhatNoIconCanHold)
{
    // Must still be there at the end: a refused call leaves the output as it was.
    std::string ico = "untouched";
    std::string error;
    EXPECT_FALSE(writeIco({}, ico, error));
    EXPECT_FALSE(writeIco({png(16, 16), "GIF89a"}, ico, error));
    // Pictures are counted from 1 in the message.
    EXPECT_EQ(error, "picture 2 is no PNG file");
    EXPECT_FALSE(writeIco({png(257, 16)}, ico, error));
    EXPECT_FALSE(writeIco({png(16, 257)}, ico, error));
    EXPECT_EQ(error, "picture 1: an icon is at most 256 pixels wide and high");
    EXPECT_EQ(ico, "untouched");
}

} // namespace
} // namespace brimsel::win
