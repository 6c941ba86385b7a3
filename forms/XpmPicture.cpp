/*
 * Decodes XPM string arrays into pixels and picks out the parts to draw. decodeXpm() reads the
 * header, then the colour lines into a palette, then the rows through that palette, and gives up
 * with nothing at the first error, so no half-filled picture gets out. The other functions work on
 * a decoded picture or on plain sizes: one clears the background, one cuts out a button's image,
 * one maps scaled positions back to source pixels.
 */
#include "XpmPicture.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

namespace brimsel::forms {
namespace {

std::optional<Colour> hexColour(std::string_view text)
{
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    unsigned value = 0;
    for (const char digit : text.substr(1)) {
        value <<= 4;
        if (digit >= '0' && digit <= '9')
            value |= static_cast<unsigned>(digit - '0');
        else if (digit >= 'a' && digit <= 'f')
            value |= static_cast<unsigned>(digit - 'a' + 10);
        else if (digit >= 'A' && digit <= 'F')
            value |= static_cast<unsigned>(digit - 'A' + 10);
        else
            return std::nullopt;
    }
    // "#FF8000" leaves 0xFF8000 in `value`; the shifts bring each byte to the bottom and the casts
    // drop what is above it, giving 255, 128 and 0.
    return rgb(static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value));
}

// A colour line: the pixel's characters, then pairs of a key and a value, of which only the
// colour key "c" counts.
struct ColourEntry {
    Colour colour = clBlack;
    bool transparent = false;
};

std::optional<ColourEntry> colourEntry(std::string_view rest)
{
    std::istringstream words{std::string(rest)};
    std::string key;
    std::string value;
    // Other keys are read along with their value to keep the pairs in step: "m white c #000000"
    // gives black. A colour name after "c" makes the line invalid.
    while (words >> key >> value) {
        if (key != "c")
            continue;
        if (value == "None" || value == "none")
            return ColourEntry{clBlack, true};
        if (const std::optional<Colour> colour = hexColour(value))
            return ColourEntry{*colour, false};
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<PixelPicture> decodeXpm(const char* const* lines, std::size_t count)
{
    if (!lines || count == 0 || !lines[0])
        return std::nullopt;
    std::istringstream header{std::string(lines[0])};
    int width = 0;
    int height = 0;
    int colours = 0;
    int perPixel = 0;
    // The signs are tested before the counts are converted to an unsigned type. A header "16 16 4
    // 1" needs at least 1 + 4 + 16 = 21 strings, which keeps the line indices below inside the
    // array.
    if (!(header >> width >> height >> colours >> perPixel) || width <= 0 || height <= 0 || colours <= 0
        || perPixel <= 0 || perPixel > 4 || count < 1 + static_cast<std::size_t>(colours) + height)
        return std::nullopt;

    // std::less<> lets the pixel loop search with a string_view, without building a string for
    // each pixel.
    std::map<std::string, ColourEntry, std::less<>> palette;
    for (int index = 1; index <= colours; ++index) {
        const std::string_view line = lines[index] ? lines[index] : "";
        if (line.size() < static_cast<std::size_t>(perPixel))
            return std::nullopt;
        // The pixel's characters are cut off by count and not read as a word, since a space may be
        // one of them.
        const std::optional<ColourEntry> entry = colourEntry(line.substr(static_cast<std::size_t>(perPixel)));
        if (!entry)
            return std::nullopt;
        palette[std::string(line.substr(0, static_cast<std::size_t>(perPixel)))] = *entry;
    }

    PixelPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.reserve(static_cast<std::size_t>(width) * height);
    picture.transparent.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const char* row = lines[1 + colours + y];
        if (!row || std::strlen(row) != static_cast<std::size_t>(width * perPixel))
            return std::nullopt;
        for (int x = 0; x < width; ++x) {
            const auto found = palette.find(std::string_view(row + x * perPixel, static_cast<std::size_t>(perPixel)));
            if (found == palette.end())
                return std::nullopt;
            picture.pixels.push_back(found->second.colour);
            picture.transparent.push_back(found->second.transparent);
        }
    }
    return picture;
}

PixelPicture withTransparentCorner(PixelPicture picture)
{
    if (picture.width <= 0 || picture.height <= 0)
        return picture;
    const int corner = (picture.height - 1) * picture.width;
    const Colour transparent = picture.pixels[static_cast<std::size_t>(corner)];
    const bool cornerClear = picture.transparent[static_cast<std::size_t>(corner)];
    // "None" is stored as black with its flag set, so colour alone cannot tell it from drawn
    // black. Comparing the flag too keeps black outlines opaque when the corner is "None".
    for (std::size_t index = 0; index < picture.pixels.size(); ++index)
        if (picture.pixels[index] == transparent && picture.transparent[index] == cornerClear)
            picture.transparent[index] = true;
    return picture;
}

PixelPicture buttonImage(const PixelPicture& picture, PictureState state, int size)
{
    // A 32-pixel-wide picture at size 16 gives offset 16 when disabled; a 16-pixel-wide one stays
    // at 0 and shows its only image.
    const int offset = state == PictureState::Disabled && picture.width >= 2 * size ? size : 0;
    PixelPicture image;
    image.width = std::min(size, picture.width - offset);
    image.height = std::min(size, picture.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            image.pixels.push_back(picture.at(offset + x, y));
            image.transparent.push_back(picture.isTransparent(offset + x, y));
        }
    return image;
}

int sourceIndex(int scaledPosition, int sourceSize, int scaledSize)
{
    if (scaledSize <= 0)
        return 0;
    // Drawing 16 pixels across 24, positions 0, 1 and 2 give 0, 0 and 1, and position 23 gives 15.
    // Positions outside the drawn width are held to the edge pixels.
    const int index = scaledPosition * sourceSize / scaledSize;
    return index < 0 ? 0 : (index >= sourceSize ? sourceSize - 1 : index);
}

} // namespace brimsel::forms
