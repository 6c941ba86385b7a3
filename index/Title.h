#pragma once

// The compilation title's rules, for every front end that takes a title.
#include <cstddef>
#include <string_view>

namespace brimsel {
namespace platform {
class AnsiCodec;
}

/// The most characters a title may have. A character here is one character of the title as
/// the index stores it, which is one byte in the index's single-byte code page: one for each
/// character typed, and one for each byte of text that is not UTF-8, since such text is
/// stored byte for byte.
constexpr std::size_t MaxTitleCharacters = 60;

/// The number of characters `title` (UTF-8, or bytes that are not) has as the index stores it.
std::size_t titleCharacters(const platform::AnsiCodec& codec, std::string_view title);

/// True when `title` has no character other than blanks and control characters (codes 0 to
/// 32); such a title counts as none, although a title with something more is stored with its
/// blanks as typed.
bool isBlankTitle(std::string_view title);

} // namespace brimsel
