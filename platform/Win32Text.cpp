#include "Win32Text.h"

namespace brimsel::platform {
namespace {

constexpr char32_t Replacement = 0xFFFD;

bool isHighSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool isLowSurrogate(char32_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}
bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the sequence that `lead` starts, or 0 when no sequence starts with it.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Decodes the sequence at `text[at]` into `c`; returns its length, or 0 when it is ill formed.
// Surrogates are accepted here: the caller decides about pairs.
std::size_t decodeOne(std::string_view text, std::size_t at, char32_t& c)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || at + length > text.size())
        return 0;
    if (length == 1) {
        c = lead;
        return 1;
    }
    c = lead & (0xFF >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte))
            return 0;
        c = (c << 6) | (byte & 0x3F);
    }
    // Overlong forms and values beyond the last code point.
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF)
        return 0;
    return length;
}

void appendUtf16(std::wstring& wide, char32_t c)
{
    if (c >= 0x10000) {
        c -= 0x10000;
        wide += static_cast<wchar_t>(0xD800 + (c >> 10));
        wide += static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
    } else {
        wide += static_cast<wchar_t>(c);
    }
}

void appendUtf8(std::string& text, char32_t c)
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

// Decodes all of `text`; an ill-formed byte ends the work (strict) or becomes U+FFFD.
bool decode(std::string_view text, std::wstring& wide, bool strict)
{
    wide.clear();
    wide.reserve(text.size());
    bool afterHighSurrogate = false;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t length = decodeOne(text, at, c);
        // A pair written as two code points would read back as one other character.
        if (length != 0 && afterHighSurrogate && isLowSurrogate(c))
            length = 0;
        if (length == 0) {
            if (strict)
                return false;
            c = Replacement;
            length = 1;
        }
        afterHighSurrogate = isHighSurrogate(c);
        appendUtf16(wide, c);
        at += length;
    }
    return true;
}

} // namespace

std::string narrowName(std::wstring_view wide)
{
    std::string text;
    text.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t c = static_cast<char16_t>(wide[i]);
        if (isHighSurrogate(c) && i + 1 < wide.size() && isLowSurrogate(static_cast<char16_t>(wide[i + 1]))) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(wide[i + 1]) - 0xDC00);
            ++i;
        }
        appendUtf8(text, c);
    }
    return text;
}

bool decodeName(std::string_view text, std::wstring& wide)
{
    return decode(text, wide, true);
}

std::wstring wideName(std::string_view text)
{
    std::wstring wide;
    decode(text, wide, false);
    return wide;
}

std::size_t completeUtf8Length(std::string_view text)
{
    // A sequence is at most four bytes long, so only the last three can be an unfinished one.
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if (isContinuation(byte))
            continue;
        return sequenceLength(byte) > back ? size - back : size;
    }
    return size;
}

} // namespace brimsel::platform
