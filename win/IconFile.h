#pragma once

// Packs the program icon's pictures, drawn as PNG at each size from app/icons/brimsel.svg, into
// the Windows icon file that the resource script embeds. Runs on the build machine, so it needs
// nothing but the standard library.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimsel::win {

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// The width and height in a PNG file's header; nothing when `png` does not start as a PNG
/// file does.
std::optional<PictureSize> pngSize(std::string_view png);

/// The icon file (.ico) holding each PNG file, in the order given, as one picture stored as
/// PNG, which Windows reads since Vista. False with `error` set when there is no picture, one
/// is no PNG, or a side is over 256 pixels.
bool writeIco(const std::vector<std::string>& pngs, std::string& ico, std::string& error);

} // namespace brimsel::win
