#pragma once

// UTF-8 one code point at a time, and UTF-16 into UTF-8, as the program's own code needs them:
// names and titles that are not well formed are kept or shown byte for byte rather than
// dropped, which the system's converters and iconv would not let us tell apart, so the few
// steps of the encoding are written out here once.
#include <string>
#include <string_view>

namespace brimsel::platform::utf8 {

/// Whether surrogate code points (U+D800 to U+DFFF) count as characters. Windows names may
/// hold lone ones, which the program carries in UTF-8's extended form; text from anywhere else
/// must not.
enum class Surrogates { Reject, Accept };

constexpr char32_t Replacement = 0xFFFD;

constexpr bool isHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool isLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}
constexpr bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// The length of the sequence that a byte `lead` starts, or 0 when no sequence starts with it.
std::size_t sequenceLength(unsigned char lead);

/// Decodes the sequence that starts `text` into `c`; returns its length, or 0 when it is ill
/// formed: stray or truncated, overlong, above U+10FFFF, or a surrogate that is not accepted.
std::size_t decodeOne(std::string_view text, char32_t& c, Surrogates surrogates);

/// Whether all of `text` is well-formed UTF-8, as decodeOne() takes it.
bool isWellFormed(std::string_view text, Surrogates surrogates = Surrogates::Reject);

/// Appends `c` to `text` in UTF-8 (a surrogate in the extended form).
void append(std::string& text, char32_t c);

/// UTF-16 as UTF-8: pairs become one character; a lone surrogate is kept in the extended form
/// (Accept) or becomes U+FFFD (Reject).
template <typename Char>
std::string fromUtf16(std::basic_string_view<Char> text, Surrogates lone)
{
    static_assert(sizeof(Char) == 2, "UTF-16 code units");
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = static_cast<char16_t>(text[i]);
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(static_cast<char16_t>(text[i + 1]))) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(text[i + 1]) - 0xDC00);
            ++i;
        } else if ((isHighSurrogate(c) || isLowSurrogate(c)) && lone == Surrogates::Reject) {
            c = Replacement;
        }
        append(out, c);
    }
    return out;
}

} // namespace brimsel::platform::utf8
