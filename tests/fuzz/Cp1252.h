#pragma once

// Windows-1252, the player's code page, written out from its table: the fuzz targets hold the
// system's converter (platform/AnsiCodec.h, iconv or Windows) to it rather than to itself.
#include <optional>
#include <string>
#include <string_view>

namespace brimsel::fuzz {

/// The character that `byte` stands for, or nothing for the five bytes the code page leaves
/// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
std::optional<char32_t> cp1252Character(unsigned char byte);

/// The byte that stands for `c`, or nothing where the code page lacks it.
std::optional<unsigned char> cp1252Byte(char32_t c);

/// Well-formed UTF-8 `text` in the code page, with one "?" for each character it lacks.
std::string expectedAnsi(std::string_view text);

/// `ansi` in UTF-8, with "?" for each undefined byte.
std::string expectedUtf8(std::string_view ansi);

} // namespace brimsel::fuzz
