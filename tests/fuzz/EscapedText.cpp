/*
 * Decodes a text character by character and aborts at the first malformed or forbidden one.
 */
#include "EscapedText.h"

#include "FuzzCheck.h"
#include "platform/Utf8.h"

namespace brimsel::fuzz {

void requireTerminalSafe(std::string_view text, std::string_view invariant)
{
    std::string_view rest = text;
    while (!rest.empty()) {
        char32_t c = 0;
        const std::size_t length = platform::utf8::decodeOne(rest, c, platform::utf8::Surrogates::Reject);
        const bool control = c < 0x20 ? c != '\n' : (c >= 0x7F && c <= 0x9F);
        // A zero length must abort here, since removing nothing from `rest` would loop forever.
        require(length > 0 && !control, invariant, {text, rest.substr(0, 8)});
        rest.remove_prefix(length);
    }
}

} // namespace brimsel::fuzz
