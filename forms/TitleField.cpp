#include "TitleField.h"

#include "index/Title.h"
#include "platform/Utf8.h"

namespace brimsel::forms {
namespace {

using platform::utf8::isHighSurrogate;
using platform::utf8::isLowSurrogate;

// A surrogate without its pair becomes U+FFFD, as the edits would store it.
std::string utf8Of(const std::u16string& text)
{
    return platform::utf8::fromUtf16(std::u16string_view(text), platform::utf8::Surrogates::Reject);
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
