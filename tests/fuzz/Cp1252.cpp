/*
 * Converts between Windows-1252 and Unicode from a table of its own, giving the fuzz checks a
 * result to hold the codec's against. Both single-character lookups read the same table, one by
 * index and one by search, and the two string conversions apply them character by character, with
 * "?" where a lookup finds nothing.
 */
#include "Cp1252.h"

#include "platform/Utf8.h"

namespace brimsel::fuzz {
namespace {

// 0x80 to 0x9F, where the code page differs from Latin-1; 0 marks an undefined byte. The rest
// of the code page is Latin-1, the byte's own value.
constexpr char32_t BeyondLatin1[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

std::optional<char32_t> cp1252Character(unsigned char byte)
{
    if (byte < 0x80 || byte > 0x9F)
        return byte;
    const char32_t c = BeyondLatin1[byte - 0x80];
    return c == 0 ? std::nullopt : std::optional<char32_t>(c);
}

std::optional<unsigned char> cp1252Byte(char32_t c)
{
    // U+0080 to U+009F are left out, since those bytes stand for other characters: U+20AC becomes
    // 0x80, but U+0080 itself has no byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (unsigned byte = 0x80; byte <= 0x9F; ++byte)
        if (BeyondLatin1[byte - 0x80] == c && c != 0)
            return static_cast<unsigned char>(byte);
    return std::nullopt;
}

std::string expectedAnsi(std::string_view text)
{
    std::string ansi;
    while (!text.empty()) {
        char32_t c = 0;
        const std::size_t length = platform::utf8::decodeOne(text, c, platform::utf8::Surrogates::Reject);
        const std::optional<unsigned char> byte = length > 0 ? cp1252Byte(c) : std::nullopt;
        ansi += byte ? static_cast<char>(*byte) : '?';
        // Where nothing decodes, one byte is skipped, so the loop always ends.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return ansi;
}

std::string expectedUtf8(std::string_view ansi)
{
    std::string text;
    for (const char byte : ansi)
        platform::utf8::append(text, cp1252Character(static_cast<unsigned char>(byte)).value_or(U'?'));
    return text;
}

} // namespace brimsel::fuzz
