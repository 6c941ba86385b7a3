#pragma once

#include <cstdint>

namespace brimsel::forms {

/// A colour as the forms give it: red in the low byte, then green, then blue.
using Colour = std::uint32_t;

constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return Colour{red} | (Colour{green} << 8) | (Colour{blue} << 16);
}

constexpr std::uint8_t redOf(Colour colour)
{
    return static_cast<std::uint8_t>(colour);
}
constexpr std::uint8_t greenOf(Colour colour)
{
    return static_cast<std::uint8_t>(colour >> 8);
}
constexpr std::uint8_t blueOf(Colour colour)
{
    return static_cast<std::uint8_t>(colour >> 16);
}

constexpr Colour clBlack = rgb(0, 0, 0);
constexpr Colour clNavy = rgb(0, 0, 128);
constexpr Colour clBlue = rgb(0, 0, 255);
constexpr Colour clRed = rgb(255, 0, 0);
constexpr Colour clWhite = rgb(255, 255, 255);

} // namespace brimsel::forms
