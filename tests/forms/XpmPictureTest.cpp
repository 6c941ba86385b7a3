/*
 * Checks how XPM text is decoded into a PixelPicture and how pictures are then prepared for
 * drawing. Small pictures written out as string lines go through decodeXpm, which must give the
 * right pixels or, for malformed text, an empty optional. The program's own pictures come from
 * pictureOf, and buttonImage then takes from each the image for one button state. Scaling is
 * checked without any picture, through the source index computed for each scaled pixel.
 */
#include "forms/XpmPicture.h"
#include "forms/Pictures.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace brimsel::forms {
namespace {

// Takes the line count from the array's type, so it cannot disagree with the lines given. It needs
// a real array; the malformed cases hold vectors and call decodeXpm themselves.
template <std::size_t Count>
std::optional<PixelPicture> decode(const char* const (&lines)[Count])
{
    return decodeXpm(lines, Count);
}

TEST(XpmPicture, DecodesColoursRowByRow)
{
    // The header reads 3 wide, 2 high, 3 colours, 1 character per pixel. Hex digits count in
    // either case, and "None" makes a pixel transparent. Pixels are addressed column first: at(0,
    // 1) is the "b" that starts the second row.
    static const char* const lines[] = {"3 2 3 1", "a c #FF0000", "b c #00ff80", ". c None", "ab.", "ba."};
    const std::optional<PixelPicture> picture = decode(lines);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 3);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->at(0, 0), clRed);
    EXPECT_EQ(picture->at(1, 0), rgb(0, 255, 128));
    EXPECT_EQ(picture->at(0, 1), rgb(0, 255, 128));
    EXPECT_FALSE(picture->isTransparent(0, 0));
    EXPECT_TRUE(picture->isTransparent(2, 0));
    EXPECT_TRUE(picture->isTransparent(2, 1));
}

TEST(XpmPicture, TakesTwoCharactersPerPixel)
{
    // Both keys start with "a", so only the whole pair tells them apart: "abaa" is "ab", white,
    // then "aa", navy.
    static const char* const lines[] = {"2 1 2 2", "aa c #000080", "ab c #FFFFFF", "abaa"};
    const std::optional<PixelPicture> picture = decode(lines);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->at(0, 0), clWhite);
    EXPECT_EQ(picture->at(1, 0), clNavy);
}

struct MalformedCase : test::LabelledCase {
    std::vector<const char*> lines;
};

class XpmPictureMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(XpmPictureMalformed, IsRefused)
{
    const std::vector<const char*>& lines = GetParam().lines;
    EXPECT_FALSE(decodeXpm(lines.data(), lines.size()));
}

// Valid XPM may name a colour or use another key such as "m", yet this decoder refuses both. In
// "ZeroWidth" the empty row matches the width, which leaves the zero itself as the reason to
// refuse.
INSTANTIATE_TEST_SUITE_P(Cases, XpmPictureMalformed,
                         testing::Values(MalformedCase{{"NoHeader"}, {"two words"}},
                                         MalformedCase{{"ZeroWidth"}, {"0 1 1 1", "a c #000000", ""}},
                                         MalformedCase{{"RowsMissing"}, {"1 2 1 1", "a c #000000", "a"}},
                                         MalformedCase{{"RowTooShort"}, {"2 1 1 1", "a c #000000", "a"}},
                                         MalformedCase{{"RowTooLong"}, {"1 1 1 1", "a c #000000", "aa"}},
                                         MalformedCase{{"UndefinedColour"}, {"1 1 1 1", "a c #000000", "b"}},
                                         MalformedCase{{"NamedColour"}, {"1 1 1 1", "a c red", "a"}},
                                         MalformedCase{{"ShortHexColour"}, {"1 1 1 1", "a c #FFF", "a"}},
                                         MalformedCase{{"NoColourKey"}, {"1 1 1 1", "a m #000000", "a"}}),
                         test::ByLabel());

TEST(XpmPicture, BottomLeftColourBecomesTransparentEverywhere)
{
    // The bottom left pixel, (0, 1), is "w", so white turns transparent at (1, 0) as well, while
    // both red pixels stay opaque.
    static const char* const lines[] = {"2 2 2 1", "w c #FFFFFF", "r c #FF0000", "rw", "wr"};
    const PixelPicture picture = withTransparentCorner(*decode(lines));
    EXPECT_TRUE(picture.isTransparent(0, 1));
    EXPECT_TRUE(picture.isTransparent(1, 0));
    EXPECT_FALSE(picture.isTransparent(0, 0));
    EXPECT_FALSE(picture.isTransparent(1, 1));
}

TEST(XpmPicture, ButtonImagesAreTheNormalAndDisabledHalves)
{
    // Two 16 pixel images share the 32 pixel width, one for each state. Coordinates below count
    // from the left edge of the image taken out, so (12, 2) is the same spot in both.
    const PixelPicture tick = *pictureOf(Picture::Tick);
    ASSERT_EQ(tick.width, 32);
    const PixelPicture normal = buttonImage(tick, PictureState::Normal);
    const PixelPicture disabled = buttonImage(tick, PictureState::Disabled);
    ASSERT_EQ(normal.width, 16);
    ASSERT_EQ(disabled.width, 16);
    // The tick is red when enabled and grey when disabled, on a transparent ground.
    EXPECT_EQ(normal.at(12, 2), clRed);
    EXPECT_EQ(disabled.at(12, 2), rgb(0x80, 0x80, 0x80));
    EXPECT_TRUE(normal.isTransparent(0, 15));
    EXPECT_TRUE(disabled.isTransparent(0, 15));
}

TEST(XpmPicture, APictureWithOneImageShowsItWhenDisabledToo)
{
    const PixelPicture esci = *pictureOf(Picture::Esci);
    const PixelPicture disabled = buttonImage(esci, PictureState::Disabled);
    EXPECT_EQ(disabled.pixels, buttonImage(esci, PictureState::Normal).pixels);
    // The white cross on the red ground.
    EXPECT_EQ(disabled.at(4, 4), clWhite);
    EXPECT_EQ(disabled.at(7, 3), clRed);
}

TEST(XpmPicture, EveryPictureDecodesWithATransparentCorner)
{
    // Relies on the enumerators running from 0 without gaps and on AboutIcon being the last: a
    // picture added after it would not be checked.
    for (int which = 0; which <= static_cast<int>(Picture::AboutIcon); ++which) {
        const std::optional<PixelPicture> picture = pictureOf(static_cast<Picture>(which));
        ASSERT_TRUE(picture) << which;
        EXPECT_EQ(picture->height, static_cast<Picture>(which) == Picture::AboutIcon ? 32 : 16) << which;
        EXPECT_TRUE(picture->isTransparent(0, picture->height - 1)) << which;
        // Something is drawn in each image.
        EXPECT_NE(std::count(picture->transparent.begin(), picture->transparent.end(), false), 0) << which;
    }
}

struct ScaleCase : test::LabelledCase {
    int scaledSize;
    std::vector<int> expected; ///< the source pixel of each scaled one
};

class XpmPictureScaling : public testing::TestWithParam<ScaleCase> {};

TEST_P(XpmPictureScaling, TakesTheNearestPixel)
{
    std::vector<int> sources;
    // The source is 4 pixels wide in every case.
    for (int position = 0; position < GetParam().scaledSize; ++position)
        sources.push_back(sourceIndex(position, 4, GetParam().scaledSize));
    EXPECT_EQ(sources, GetParam().expected);
}

// The expected indexes equal position * 4 / scaledSize, rounded down: at size 6, position 1 gives
// 4 / 6 = 0 and position 4 gives 16 / 6 = 2.
INSTANTIATE_TEST_SUITE_P(Cases, XpmPictureScaling,
                         testing::Values(ScaleCase{{"SameSize"}, 4, {0, 1, 2, 3}},
                                         ScaleCase{{"OneAndAHalf"}, 6, {0, 0, 1, 2, 2, 3}},
                                         ScaleCase{{"Double"}, 8, {0, 0, 1, 1, 2, 2, 3, 3}},
                                         ScaleCase{{"Half"}, 2, {0, 2}}),
                         test::ByLabel());

} // namespace
} // namespace brimsel::forms
