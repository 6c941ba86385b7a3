/*
 * Converts between UTF-8 bytes and code points, keeping no state between calls. Checking a text
 * means decoding it sequence by sequence until it is used up or one is ill formed. Encoding does
 * no such checks, so its caller must pass a code point of at most U+10FFFF.
 */
#include "Utf8.h"

namespace brimsel::platform::utf8 {

std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only start overlong forms, and bytes from 0xF5 on only values above
    // U+10FFFF, so neither starts a sequence.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

std::size_t decodeOne(std::string_view text, char32_t& c, Surrogates surrogates)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || length > text.size())
        return 0;
    if (length == 1) {
        c = lead;
        return 1;
    }
    // Keeps the lead byte's payload bits. For E2 82 AC the mask is 0xFF >> 4 = 0x0F, leaving 0x2;
    // the next bytes make it 0x82 and then 0x20AC.
    char32_t value = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!isContinuation(byte))
            return 0;
        value = (value << 6) | (byte & 0x3F);
    }
    // Overlong forms and values beyond the last code point.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Indexed by length: E0 80 80 decodes to 0, below the 0x800 that needs three bytes, and is
    // refused.
    if (value < smallest[length] || value > 0x10FFFF)
        return 0;
    if (surrogates == Surrogates::Reject && (isHighSurrogate(value) || isLowSurrogate(value)))
        return 0;
    c = value;
    return length;
}

bool isWellFormed(std::string_view text, Surrogates surrogates)
{
    char32_t c = 0;
    while (!text.empty()) {
        const std::size_t length = decodeOne(text, c, surrogates);
        if (length == 0)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

void append(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace brimsel::platform::utf8
