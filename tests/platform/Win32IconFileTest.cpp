#include "IconFile.h"

#include <gtest/gtest.h>

namespace brimsel::win {
namespace {

// A 3 x 2 picture: red, green, transparent on top; blue, red, red below.
constexpr std::string_view Source = R"(/* XPM */
/* a comment with "quotes" in it */
static const char* const tiny_xpm[] = {
"3 2 4 2",
"   c None",
"r. c #FF0000",
"g. c #00FF00",
"b. s blue c #0000FF",
"r.g.  ",
"b.r.r."};
)";

std::uint32_t at(const std::string& bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

TEST(IconFileTest, ReadsTheXpmsPaletteAndPixels)
{
    IndexedImage image;
    std::string error;
    ASSERT_TRUE(readXpm(Source, image, error)) << error;
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.colours, (std::vector<std::uint32_t>{0xFF0000, 0x00FF00, 0x0000FF}));
    EXPECT_EQ(image.pixels, (std::vector<int>{0, 1, IndexedImage::Transparent, 2, 0, 0}));
}

TEST(IconFileTest, WritesOneBottomUpImageWithItsMask)
{
    IndexedImage image;
    std::string ico;
    std::string error;
    ASSERT_TRUE(readXpm(Source, image, error)) << error;
    ASSERT_TRUE(writeIco(image, ico, error)) << error;

    // Header and directory entry.
    EXPECT_EQ(at(ico, 2, 2), 1u) << "an icon";
    EXPECT_EQ(at(ico, 4, 2), 1u) << "one image";
    EXPECT_EQ(at(ico, 6, 1), 3u);
    EXPECT_EQ(at(ico, 7, 1), 2u);
    EXPECT_EQ(at(ico, 12, 2), 8u) << "bits per pixel";
    const std::uint32_t size = at(ico, 14, 4);
    const std::uint32_t offset = at(ico, 18, 4);
    EXPECT_EQ(offset, 22u);
    ASSERT_EQ(ico.size(), offset + size);

    // The bitmap: twice the height for colours and mask, 8 bits, a full palette.
    EXPECT_EQ(at(ico, offset + 4, 4), 3u);
    EXPECT_EQ(at(ico, offset + 8, 4), 4u);
    EXPECT_EQ(at(ico, offset + 14, 2), 8u);
    const std::size_t palette = offset + 40;
    EXPECT_EQ(at(ico, palette, 4), 0xFF0000u) << "red, stored blue green red";
    EXPECT_EQ(at(ico, palette + 3 * 4, 4), 0u) << "black added for the transparent pixel";

    // Rows of 4 bytes, the bottom row first; then mask rows of 4 bytes, a set bit transparent.
    const std::size_t pixels = palette + 256 * 4;
    EXPECT_EQ(ico.substr(pixels, 8), std::string("\x02\x00\x00\x00\x00\x01\x03\x00", 8));
    EXPECT_EQ(at(ico, pixels + 8, 1), 0x00u) << "bottom row: nothing transparent";
    EXPECT_EQ(at(ico, pixels + 12, 1), 0x20u) << "top row: the third pixel is transparent";
}

TEST(IconFileTest, RefusesWhatItCannotRead)
{
    IndexedImage image;
    std::string error;
    EXPECT_FALSE(readXpm("not an image", image, error));
    EXPECT_FALSE(readXpm(R"("1 1 1 1", "a c red", "a")", image, error)) << "colour names are not read";
    EXPECT_NE(error.find("a c red"), std::string::npos);
    EXPECT_FALSE(readXpm(R"("2 1 1 1", "a c #000000", "a")", image, error)) << "a short row";
    EXPECT_FALSE(readXpm(R"("1 1 1 1", "a c #000000", "b")", image, error)) << "an undefined colour";
}

TEST(IconFileTest, RefusesMoreThan256Colours)
{
    IndexedImage image;
    image.width = 16;
    image.height = 17;
    for (int i = 0; i < 257; ++i)
        image.colours.push_back(static_cast<std::uint32_t>(i + 1));
    for (int i = 0; i < image.width * image.height; ++i)
        image.pixels.push_back(i % 257);
    std::string ico;
    std::string error;
    EXPECT_FALSE(writeIco(image, ico, error));
    EXPECT_EQ(error, "more than 256 colours");
}

} // namespace
} // namespace brimsel::win
