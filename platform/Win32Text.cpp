#include "Win32Text.h"

#include "Utf8.h"

namespace brimsel::platform {
namespace {

using utf8::isHighSurrogate;
using utf8::isLowSurrogate;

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

// Decodes all of `text`; an ill-formed byte ends the work (strict) or becomes U+FFFD.
bool decode(std::string_view text, std::wstring& wide, bool strict)
{
    wide.clear();
    wide.reserve(text.size());
    bool afterHighSurrogate = false;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        std::size_t length = utf8::decodeOne(text.substr(at), c, utf8::Surrogates::Accept);
        // A pair written as two code points would read back as one other character.
        if (length != 0 && afterHighSurrogate && isLowSurrogate(c))
            length = 0;
        if (length == 0) {
            if (strict)
                return false;
            c = utf8::Replacement;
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
    return utf8::fromUtf16(wide, utf8::Surrogates::Accept);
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
        if (utf8::isContinuation(byte))
            continue;
        return utf8::sequenceLength(byte) > back ? size - back : size;
    }
    return size;
}

} // namespace brimsel::platform
