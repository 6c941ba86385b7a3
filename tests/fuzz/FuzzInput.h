#pragma once

// How the targets that take several strings read them from libFuzzer's bytes, so that a seed is
// readable text: the strings are separated by NUL bytes, which no argument or path can hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brimsel::fuzz {

/// libFuzzer's input as bytes.
inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// The strings between NUL bytes: "a\0\0b" gives "a", "", "b"; no bytes give no string.
std::vector<std::string> splitAtNul(std::string_view bytes);

} // namespace brimsel::fuzz
