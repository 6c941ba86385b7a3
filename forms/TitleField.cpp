#include "TitleField.h"

#include "index/Title.h"
#include "platform/Utf8.h"

namespace brimsel::forms {
namespace {

using platform::utf8::isHighSurrogate;
using platform::utf8::isLowSurrogate;

// `length` moved back where it would split a surrogate pair of `text`.
std::size_t atCharacter(std::u16string_view text, std::size_t length)
{
    if (length > 0 && length < text.size() && isHighSurrogate(text[length - 1]) && isLowSurrogate(text[length]))
        return length - 1;
    return length;
}

// The longest start of `text`, ending on a whole character, whose stored length is at most
// `budget`; found by halving, as the stored length only grows with the text.
std::size_t longestStartWithin(std::u16string_view text, std::size_t budget, const StoredLength& storedLength)
{
    std::size_t fits = 0;
    std::size_t passes = text.size() + 1;
    while (passes - fits > 1) {
        std::size_t candidate = atCharacter(text, fits + (passes - fits) / 2);
        // Halfway lies inside the pair that starts where the search stands: the pair's end is
        // the one place left to try before it.
        if (candidate == fits)
            candidate = fits + 2;
        if (candidate >= passes)
            break;
        if (storedLength(text.substr(0, candidate)) <= budget)
            fits = candidate;
        else
            passes = candidate;
    }
    return fits;
}

} // namespace

bool keepWithinLimit(std::u16string& text, std::size_t& cursor, std::size_t limit, const StoredLength& storedLength)
{
    cursor = std::min(cursor, text.size());
    if (storedLength(text) <= limit)
        return false;
    const std::u16string_view typed = std::u16string_view(text).substr(0, cursor);
    const std::u16string_view after = std::u16string_view(text).substr(cursor);
    const std::size_t afterLength = storedLength(after);
    if (afterLength < limit) {
        // What was typed or pasted keeps as much of its start as fits beside the rest.
        const std::size_t kept = longestStartWithin(typed, limit - afterLength, storedLength);
        text = std::u16string(typed.substr(0, kept)) + std::u16string(after);
        cursor = kept;
        return true;
    }
    // Even the text after the cursor alone is too long: all that was typed goes, and the rest
    // loses its end.
    const std::u16string rest(after);
    text = rest.substr(0, longestStartWithin(rest, limit, storedLength));
    cursor = 0;
    return true;
}

bool keepTitleWithinLimit(std::u16string& text, std::size_t& cursor, const platform::AnsiCodec& codec)
{
    return keepWithinLimit(text, cursor, MaxTitleCharacters, [&codec](std::u16string_view piece) {
        // A surrogate without its pair becomes U+FFFD, as the edits would store it.
        return titleCharacters(codec, platform::utf8::fromUtf16(piece, platform::utf8::Surrogates::Reject));
    });
}

} // namespace brimsel::forms
