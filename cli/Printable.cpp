/*
 * Escapes text byte by byte or sequence by sequence for output. printable() splits the input at
 * 0x80: ASCII bytes are judged singly, while higher ones must first decode as UTF-8. Sequences
 * that decode are copied whole unless they are C1 controls, and the remaining bytes become octal.
 */
#include "Printable.h"

#include "platform/Utf8.h"

namespace brimsel::cli {
namespace {

// Splits the byte into 2, 3 and 3 bits, so there are always three digits and a digit that follows
// in the text stays separate: 0x1B gives 0, 3, 3, and 0x9B gives 2, 3, 3.
void appendOctal(std::string& out, unsigned char byte)
{
    out += '\\';
    out += static_cast<char>('0' + (byte >> 6));
    out += static_cast<char>('0' + ((byte >> 3) & 7));
    out += static_cast<char>('0' + (byte & 7));
}

// The length of the well-formed UTF-8 sequence that starts `text` (no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0.
std::size_t sequenceLength(std::string_view text)
{
    char32_t ignored = 0;
    return platform::utf8::decodeOne(text, ignored, platform::utf8::Surrogates::Reject);
}

// C1 controls, U+0080 to U+009F, are the two-byte sequences C2 80 to C2 9F.
bool isC1Control(std::string_view sequence)
{
    // No lower bound is needed: the caller passes only well-formed sequences, whose second byte is
    // at least 0x80.
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2
        && static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

const char* cEscape(char c)
{
    switch (c) {
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\v': return "\\v";
    case '\f': return "\\f";
    case '\r': return "\\r";
#ifndef _WIN32
    case '\\': return "\\\\";
#endif
    default: return nullptr;
    }
}

} // namespace

std::string printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // The loop header does not advance `i`; each branch must do so by what it consumed.
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            // The short escapes come first because they lie below 0x20 too, and a newline would
            // otherwise appear as \012.
            if (const char* escape = cEscape(text[i]))
                out += escape;
            else if (byte < 0x20 || byte == 0x7F)
                appendOctal(out, byte);
            else
                out += text[i];
            ++i;
            continue;
        }
        const std::size_t length = sequenceLength(text.substr(i));
        // Only one byte is given up, so decoding resumes at the next: C3 41 becomes \303A.
        if (length == 0) {
            appendOctal(out, byte);
            ++i;
            continue;
        }
        const std::string_view sequence = text.substr(i, length);
        if (isC1Control(sequence))
            for (const char c : sequence)
                appendOctal(out, static_cast<unsigned char>(c));
        else
            out += sequence;
        i += length;
    }
    return out;
}

} // namespace brimsel::cli
