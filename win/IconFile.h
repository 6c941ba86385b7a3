#pragma once

// Turns the program icon, kept as XPM source, into the Windows icon file that the resource
// script embeds. Runs on the build machine, so it needs nothing but the standard library.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brimsel::win {

/// A picture with a palette: each pixel is an index into `colours` (0xRRGGBB), or
/// `Transparent`.
struct IndexedImage {
    static constexpr int Transparent = -1;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> colours;
    std::vector<int> pixels; ///< row by row from the top
};

/// Reads XPM source (the C array of strings): colours given as "#RRGGBB" or "None". Returns
/// false with `error` set when the source is not such an XPM.
bool readXpm(std::string_view source, IndexedImage& image, std::string& error);

/// The icon file (.ico) holding `image` as one 256-colour picture: the colour bitmap with its
/// palette and the mask that makes the transparent pixels transparent. False with `error` set
/// when the image has more than 256 colours (black counted when a pixel is transparent) or a
/// side over 256 pixels.
bool writeIco(const IndexedImage& image, std::string& ico, std::string& error);

} // namespace brimsel::win
