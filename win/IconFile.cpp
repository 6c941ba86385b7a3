#include "IconFile.h"

#include <algorithm>
#include <sstream>

namespace brimsel::win {
namespace {

// The string literals of C source, in order, with the escapes XPM files use taken literally.
std::vector<std::string> stringLiterals(std::string_view source)
{
    std::vector<std::string> literals;
    bool inComment = false;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (inComment) {
            if (source.compare(i, 2, "*/") == 0) {
                inComment = false;
                ++i;
            }
        } else if (source.compare(i, 2, "/*") == 0) {
            inComment = true;
            ++i;
        } else if (source[i] == '"') {
            const std::size_t end = source.find('"', i + 1);
            if (end == std::string_view::npos)
                break;
            literals.emplace_back(source.substr(i + 1, end - i - 1));
            i = end;
        }
    }
    return literals;
}

bool parseColour(const std::string& value, std::uint32_t& colour, bool& transparent)
{
    transparent = value == "None" || value == "none";
    if (transparent)
        return true;
    if (value.size() != 7 || value[0] != '#')
        return false;
    std::size_t used = 0;
    try {
        colour = static_cast<std::uint32_t>(std::stoul(value.substr(1), &used, 16));
    } catch (const std::exception&) {
        return false;
    }
    return used == 6;
}

void put16(std::string& out, unsigned value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

} // namespace

bool readXpm(std::string_view source, IndexedImage& image, std::string& error)
{
    const std::vector<std::string> lines = stringLiterals(source);
    int colourCount = 0;
    int charsPerPixel = 0;
    if (lines.empty() || !(std::istringstream(lines[0]) >> image.width >> image.height >> colourCount >> charsPerPixel)
        || image.width <= 0 || image.height <= 0 || colourCount <= 0 || charsPerPixel <= 0) {
        error = "no XPM header";
        return false;
    }
    if (lines.size() < 1 + static_cast<std::size_t>(colourCount) + static_cast<std::size_t>(image.height)) {
        error = "the XPM is shorter than its header says";
        return false;
    }

    std::vector<std::string> keys;
    std::vector<int> indices;
    for (int c = 0; c < colourCount; ++c) {
        const std::string& line = lines[1 + c];
        std::istringstream rest(line.substr(std::min<std::size_t>(line.size(), charsPerPixel)));
        std::string kind;
        std::string value;
        while (rest >> kind >> value && kind != "c") {
        }
        std::uint32_t colour = 0;
        bool transparent = false;
        if (kind != "c" || !parseColour(value, colour, transparent)) {
            error = "unsupported colour line: " + line;
            return false;
        }
        keys.push_back(line.substr(0, charsPerPixel));
        if (transparent) {
            indices.push_back(IndexedImage::Transparent);
        } else {
            indices.push_back(static_cast<int>(image.colours.size()));
            image.colours.push_back(colour);
        }
    }

    image.pixels.clear();
    for (int y = 0; y < image.height; ++y) {
        const std::string& row = lines[1 + colourCount + y];
        if (row.size() != static_cast<std::size_t>(image.width * charsPerPixel)) {
            error = "row " + std::to_string(y + 1) + " has the wrong length";
            return false;
        }
        for (int x = 0; x < image.width; ++x) {
            const auto key = std::find(keys.begin(), keys.end(), row.substr(x * charsPerPixel, charsPerPixel));
            if (key == keys.end()) {
                error = "row " + std::to_string(y + 1) + " uses an undefined colour";
                return false;
            }
            image.pixels.push_back(indices[key - keys.begin()]);
        }
    }
    return true;
}

bool writeIco(const IndexedImage& image, std::string& ico, std::string& error)
{
    if (image.width > 256 || image.height > 256) {
        error = "an icon is at most 256 pixels wide and high";
        return false;
    }
    // A transparent pixel is drawn as black under a set mask bit, which leaves the screen as
    // it was: its palette needs a black entry.
    std::vector<std::uint32_t> palette = image.colours;
    const bool anyTransparent = std::count(image.pixels.begin(), image.pixels.end(), IndexedImage::Transparent) > 0;
    int black = static_cast<int>(std::find(palette.begin(), palette.end(), 0u) - palette.begin());
    if (anyTransparent && black == static_cast<int>(palette.size()))
        palette.push_back(0);
    if (palette.size() > 256) {
        error = "more than 256 colours";
        return false;
    }
    palette.resize(256, 0);

    const std::uint32_t colourRow = (image.width + 3) / 4 * 4;
    const std::uint32_t maskRow = (image.width + 31) / 32 * 4;
    const std::uint32_t bitmapSize = 40 + 256 * 4 + (colourRow + maskRow) * image.height;

    ico.clear();
    // The file's header, and its one directory entry (0 stands for 256 in its size fields).
    put16(ico, 0);
    put16(ico, 1);
    put16(ico, 1);
    ico += static_cast<char>(image.width & 0xFF);
    ico += static_cast<char>(image.height & 0xFF);
    ico += '\0'; // 256 colours
    ico += '\0';
    put16(ico, 1); // planes
    put16(ico, 8); // bits per pixel
    put32(ico, bitmapSize);
    put32(ico, 6 + 16);

    // The device-independent bitmap: its height counts the colour bitmap and the mask.
    put32(ico, 40);
    put32(ico, image.width);
    put32(ico, image.height * 2);
    put16(ico, 1);
    put16(ico, 8);
    put32(ico, 0); // no compression
    put32(ico, (colourRow + maskRow) * image.height);
    put32(ico, 0);
    put32(ico, 0);
    put32(ico, 256);
    put32(ico, 0);
    for (const std::uint32_t colour : palette) {
        ico += static_cast<char>(colour & 0xFF);         // blue
        ico += static_cast<char>((colour >> 8) & 0xFF);  // green
        ico += static_cast<char>((colour >> 16) & 0xFF); // red
        ico += '\0';
    }
    // Both bitmaps run from the bottom row up.
    for (int y = image.height - 1; y >= 0; --y) {
        std::string row(colourRow, '\0');
        for (int x = 0; x < image.width; ++x) {
            const int pixel = image.pixels[y * image.width + x];
            row[x] = static_cast<char>(pixel == IndexedImage::Transparent ? black : pixel);
        }
        ico += row;
    }
    for (int y = image.height - 1; y >= 0; --y) {
        std::string row(maskRow, '\0');
        for (int x = 0; x < image.width; ++x)
            if (image.pixels[y * image.width + x] == IndexedImage::Transparent)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        ico += row;
    }
    return true;
}

} // namespace brimsel::win
