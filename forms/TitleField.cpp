#include "TitleField.h"

#include "index/Title.h"

namespace brimsel::forms {
namespace {

bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// UTF-16 as UTF-8; a surrogate without its pair becomes U+FFFD, as the edits would store it.
std::string utf8Of(const std::u16string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (isHighSurrogate(text[i]) || isLowSurrogate(text[i])) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

} // namespace

bool keepTitleWithinLimit(std::u16string& text, std::size_t& cursor, const platform::AnsiCodec& codec)
{
    bool cut = false;
    cursor = std::min(cursor, text.size());
    while (!text.empty() && titleCharacters(codec, utf8Of(text)) > MaxTitleCharacters) {
        // The character before the cursor, or the last one when the cursor is at the start.
        const std::size_t end = cursor > 0 ? cursor : text.size();
        const std::size_t length = end >= 2 && isLowSurrogate(text[end - 1]) && isHighSurrogate(text[end - 2]) ? 2 : 1;
        text.erase(end - length, length);
        if (cursor > 0)
            cursor -= length;
        cut = true;
    }
    return cut;
}

} // namespace brimsel::forms
