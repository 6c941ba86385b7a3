#pragma once

// The program's pictures are XPM files (C source declaring an array of strings). Both windows
// draw them by the same rule: the colour of a picture's bottom-left pixel is transparent, and a
// button's picture may hold two 16 x 16 images side by side, normal and disabled.
#include "Colour.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace brimsel::forms {

/// A picture decoded to one colour per pixel, row by row from the top.
struct PixelPicture {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;
    std::vector<bool> transparent; ///< one flag per pixel

    Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool isTransparent(int x, int y) const { return transparent[static_cast<std::size_t>(y * width + x)]; }
};

/// Decodes an XPM picture with colours given as "#RRGGBB" or "None" (transparent), `lines` being
/// the array the file declares and `count` its length. Nothing when the data is malformed: a
/// header that does not parse, a colour it does not define, a row of the wrong length, rows
/// missing.
std::optional<PixelPicture> decodeXpm(const char* const* lines, std::size_t count);

/// `picture` with every pixel of its bottom-left pixel's colour made transparent.
PixelPicture withTransparentCorner(PixelPicture picture);

/// The side of a button's image, in pixels at 96 dpi.
constexpr int PictureSize = 16;

/// Which image of a button's picture to draw.
enum class PictureState { Normal, Disabled };

/// The square image of `state` in a button's picture: the first `size` x `size` image for the
/// normal state, the one beside it for the disabled state where the picture holds one, and the
/// normal one again where it does not.
PixelPicture buttonImage(const PixelPicture& picture, PictureState state, int size = PictureSize);

/// The column (or row) of a picture `sourceSize` pixels across that is shown at
/// `scaledPosition` when the picture is drawn `scaledSize` pixels across: the nearest pixel, so
/// that lines stay as sharp as drawn at any dpi.
int sourceIndex(int scaledPosition, int sourceSize, int scaledSize);

} // namespace brimsel::forms
