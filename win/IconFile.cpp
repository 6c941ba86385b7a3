#include "IconFile.h"

#include <cstdint>

namespace brimsel::win {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
// The signature, then the first chunk's length and type: the header chunk, always first.
constexpr std::string_view HeaderChunk("\0\0\0\x0dIHDR", 8);
constexpr int LargestSide = 256;

std::uint32_t bigEndian32(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4))
        value = (value << 8) | static_cast<unsigned char>(byte);
    return value;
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

std::optional<PictureSize> pngSize(std::string_view png)
{
    const std::size_t sizeAt = PngSignature.size() + HeaderChunk.size();
    if (png.size() < sizeAt + 8 || png.substr(0, PngSignature.size()) != PngSignature
        || png.substr(PngSignature.size(), HeaderChunk.size()) != HeaderChunk)
        return std::nullopt;
    const std::uint32_t width = bigEndian32(png.substr(sizeAt));
    const std::uint32_t height = bigEndian32(png.substr(sizeAt + 4));
    // PNG limits each side to 2^31 - 1; anything larger is a damaged header.
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

bool writeIco(const std::vector<std::string>& pngs, std::string& ico, std::string& error)
{
    if (pngs.empty() || pngs.size() > 0xFFFF) {
        error = "an icon file holds from 1 to 65535 pictures";
        return false;
    }
    std::vector<PictureSize> sizes;
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        const std::optional<PictureSize> size = pngSize(pngs[i]);
        if (!size) {
            error = "picture " + std::to_string(i + 1) + " is no PNG file";
            return false;
        }
        if (size->width > LargestSide || size->height > LargestSide) {
            error = "picture " + std::to_string(i + 1) + ": an icon is at most 256 pixels wide and high";
            return false;
        }
        sizes.push_back(*size);
    }

    ico.clear();
    put16(ico, 0);
    put16(ico, 1); // an icon, not a cursor
    put16(ico, static_cast<unsigned>(pngs.size()));
    // One directory entry each, then the pictures in the same order.
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * pngs.size());
    for (std::size_t i = 0; i < pngs.size(); ++i) {
        // 0 stands for 256 in the one-byte size fields.
        ico += static_cast<char>(sizes[i].width & 0xFF);
        ico += static_cast<char>(sizes[i].height & 0xFF);
        ico += '\0'; // no palette
        ico += '\0';
        put16(ico, 1);  // planes
        put16(ico, 32); // bits per pixel: PNG pictures carry full colour and alpha
        put32(ico, static_cast<std::uint32_t>(pngs[i].size()));
        put32(ico, offset);
        offset += static_cast<std::uint32_t>(pngs[i].size());
    }
    for (const std::string& png : pngs)
        ico += png;
    return true;
}

} // namespace brimsel::win
