#include "AccessKeys.h"

#include "platform/Utf8.h"

namespace brimsel::forms {
namespace {

// The code point that starts `text` (UTF-8); a byte that starts no well-formed sequence stands
// for itself.
char32_t firstCharacter(std::string_view text)
{
    char32_t c = 0;
    if (platform::utf8::decodeOne(text, c, platform::utf8::Surrogates::Reject) == 0)
        return static_cast<unsigned char>(text[0]);
    return c;
}

// ASCII and Latin-1 letters folded to upper case: the captions here are Italian.
char32_t upper(char32_t c)
{
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    return c;
}

} // namespace

std::optional<char32_t> accessKeyOf(std::string_view caption)
{
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return firstCharacter(caption.substr(i + 1));
        ++i;
    }
    return std::nullopt;
}

bool sameAccessKey(char32_t first, char32_t second)
{
    return upper(first) == upper(second);
}

std::optional<std::size_t> accessKeyTarget(const std::vector<std::string_view>& captions, char32_t key)
{
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (const std::optional<char32_t> own = accessKeyOf(captions[i]); own && sameAccessKey(*own, key))
            return i;
    return std::nullopt;
}

} // namespace brimsel::forms
