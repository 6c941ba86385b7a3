#pragma once

// The title field's length rule, for every window: the title may have as many characters as
// the index stores (index/Title.h), counted the way the index stores them, and like an edit's
// own length limit the field never refuses an edit outright.
#include <cstddef>
#include <string>

namespace brimsel::platform {
class AnsiCodec;
}

namespace brimsel::forms {

/// Keeps `text` (UTF-16, as both windows' edits hold it) within the title's length: what would
/// pass it is cut from the end of what was just typed or pasted, which is what lies just before
/// `cursor`, and `cursor` follows. A surrogate pair goes as the one character it is. True when
/// anything was cut.
bool keepTitleWithinLimit(std::u16string& text, std::size_t& cursor, const platform::AnsiCodec& codec);

} // namespace brimsel::forms
