// The compilation title's rule (index/Title.h) with the code page conversion, and the title
// field that both windows keep within it (forms/TitleField.h): the fuzzed bytes are a title as
// typed, UTF-8 or not.
//
// Checked: a title is blank exactly when every byte is a blank or a control character, as typed
// and as stored; its character count is its number of characters when it is UTF-8 and its
// number of bytes when not, and stays the same once stored and read back; the field keeps at
// most 60 characters, cuts only from what was just typed (or, when that is not enough, from the
// end), never splits a character, and keeps as much as fits.
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "SharedCodec.h"
#include "forms/TitleField.h"
#include "index/Title.h"
#include "platform/Utf8.h"

#include <algorithm>

namespace brimsel::fuzz {
namespace {

using platform::utf8::isHighSurrogate;
using platform::utf8::isLowSurrogate;
using platform::utf8::Surrogates;

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    char32_t c = 0;
    for (std::size_t length = 0; !text.empty(); text.remove_prefix(length), ++count)
        length = platform::utf8::decodeOne(text, c, Surrogates::Reject);
    return count;
}

void checkTitleRule(std::string_view title)
{
    const platform::AnsiCodec& codec = sharedCodec();
    const bool blank =
        std::all_of(title.begin(), title.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    const std::string stored = codec.toAnsi(title);
    require(isBlankTitle(title) == blank, "a title is blank when it has nothing but blanks and controls", {title});
    require(isBlankTitle(stored) == blank, "a title is blank as stored exactly when it is blank as typed",
            {title, stored});

    const std::size_t count = titleCharacters(codec, title);
    const bool utf8 = platform::utf8::isWellFormed(title);
    require(count == (utf8 ? characterCount(title) : title.size()),
            "a title has one character for each character of UTF-8, or for each byte of anything else", {title});
    const std::string readBack = codec.toUtf8(stored);
    require(titleCharacters(codec, readBack) == count, "a title read back from the index has as many characters",
            {title, readBack});
}

// The field's text for `bytes`: UTF-8 characters, lone surrogates among them in the extended
// form, and any other byte as the Latin-1 character it would be, so that every UTF-16 text can
// come out of some input.
std::u16string fieldTextOf(std::string_view bytes)
{
    std::u16string text;
    while (!bytes.empty()) {
        char32_t c = 0;
        const std::size_t length = platform::utf8::decodeOne(bytes, c, Surrogates::Accept);
        if (length == 0)
            c = static_cast<unsigned char>(bytes[0]);
        if (c >= 0x10000) {
            text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(c);
        }
        bytes.remove_prefix(length > 0 ? length : 1);
    }
    return text;
}

std::size_t storedLength(std::u16string_view text)
{
    return titleCharacters(sharedCodec(), platform::utf8::fromUtf16(text, Surrogates::Reject));
}

bool splitsPair(std::u16string_view text, std::size_t at)
{
    return at > 0 && at < text.size() && isHighSurrogate(text[at - 1]) && isLowSurrogate(text[at]);
}

// The place after the character of `text` that starts at `at`.
std::size_t nextCharacter(std::u16string_view text, std::size_t at)
{
    return splitsPair(text, at + 1) ? at + 2 : at + 1;
}

void checkField(const std::u16string& typedText, std::size_t typedCursor)
{
    std::u16string text = typedText;
    std::size_t cursor = typedCursor;
    const bool cut = forms::keepTitleWithinLimit(text, cursor, sharedCodec());
    const std::string shown = platform::utf8::fromUtf16(std::u16string_view(typedText), Surrogates::Accept);
    require(cut == (text != typedText), "the field says whether it cut", {shown});
    require(cut == (storedLength(typedText) > MaxTitleCharacters), "the field cuts exactly a title that is too long",
            {shown});
    require(storedLength(text) <= MaxTitleCharacters && cursor <= text.size(), "the field keeps the limit", {shown});
    if (!cut) {
        require(cursor == typedCursor, "the cursor stays where nothing was cut", {shown});
        return;
    }
    const std::u16string_view typed = std::u16string_view(typedText).substr(0, typedCursor);
    const std::u16string_view after = std::u16string_view(typedText).substr(typedCursor);
    const std::u16string_view kept = text;
    if (storedLength(after) < MaxTitleCharacters) {
        // What was typed loses its end; the rest stays whole.
        require(cursor < typed.size() && kept.substr(0, cursor) == typed.substr(0, cursor)
                    && kept.substr(cursor) == after && !splitsPair(typed, cursor),
                "the field cuts the end of what was just typed, at a character's end", {shown});
        // One character more of what was typed would not fit; unless it is a lone high surrogate
        // that would pair with a low one after the cursor, and so be another character.
        const std::size_t more = nextCharacter(typed, cursor);
        const bool pairs = !after.empty() && isHighSurrogate(typed[more - 1]) && isLowSurrogate(after[0]);
        const std::u16string longer = std::u16string(typed.substr(0, more)) + std::u16string(after);
        require(pairs || storedLength(longer) > MaxTitleCharacters, "the field keeps as much of what was typed as fits",
                {shown});
        return;
    }
    // What follows the cursor is too long alone: all that was typed goes, and the rest loses its end.
    require(cursor == 0 && after.substr(0, kept.size()) == kept && !splitsPair(after, kept.size()),
            "the field keeps the start of the text after what was typed", {shown});
    require(kept.size() == after.size()
                || storedLength(after.substr(0, nextCharacter(after, kept.size()))) > MaxTitleCharacters,
            "the field keeps as much of the rest as fits", {shown});
}

} // namespace
} // namespace brimsel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace brimsel::fuzz;
    const std::string_view title = bytesOf(data, size);
    checkTitleRule(title);

    // The field's text as left by typing or pasting at its end, and in its middle.
    const std::u16string text = fieldTextOf(title);
    checkField(text, text.size());
    const std::size_t middle = text.size() / 2;
    checkField(text, splitsPair(text, middle) ? middle - 1 : middle);
    return 0;
}
