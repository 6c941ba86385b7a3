/*
 * Reports a failed check on standard error and aborts, passing each value through visible() first.
 */
#include "FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace brimsel::fuzz {

std::string visible(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5c, so a literal "\x1b" in the input stays distinct
        // from the byte 0x1B.
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            text += c;
        } else {
            text += "\\x";
            text += digits[byte >> 4];
            text += digits[byte & 15];
        }
    }
    return text;
}

void require(bool holds, std::string_view invariant, std::initializer_list<std::string_view> values)
{
    if (holds)
        return;
    // A string_view need not end in NUL, so the precision bounds what is read.
    std::fprintf(stderr, "\nInvariant failed: %.*s\n", static_cast<int>(invariant.size()), invariant.data());
    for (const std::string_view value : values) {
        const std::string shown = visible(value);
        std::fprintf(stderr, "  \"%s\"\n", shown.c_str());
    }
    std::abort();
}

} // namespace brimsel::fuzz
