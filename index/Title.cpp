/*
 * Measures a title by converting it through the codec and counting the bytes; an empty title also
 * counts as blank.
 */
#include "Title.h"

#include "platform/AnsiCodec.h"

#include <algorithm>

namespace brimsel {

std::size_t titleCharacters(const platform::AnsiCodec& codec, std::string_view title)
{
    return codec.toAnsi(title).size();
}

bool isBlankTitle(std::string_view title)
{
    return std::all_of(title.begin(), title.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

} // namespace brimsel
