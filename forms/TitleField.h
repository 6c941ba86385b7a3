#pragma once

// The title field's length rule, for every window: the title may have as many characters as
// the index stores (index/Title.h), counted the way the index stores them, and like an edit's
// own length limit the field never refuses an edit outright.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace brimsel::platform {
class AnsiCodec;
}

namespace brimsel::forms {

/// Keeps `text` (UTF-16, as both windows' edits hold it) within the title's length: what would
/// pass it is cut from the end of what was just typed or pasted, which is what lies just before
/// `cursor`, and `cursor` follows; when that is not enough, from the end of the text. A
/// surrogate pair goes as the one character it is. True when anything was cut.
bool keepTitleWithinLimit(std::u16string& text, std::size_t& cursor, const platform::AnsiCodec& codec);

/// How long a piece of the field's text is once stored.
using StoredLength = std::function<std::size_t(std::u16string_view text)>;

/// The same rule for any `limit` and way of measuring. A paste of the most an edit takes
/// (32,767 characters) is cut in one step: the text is measured a number of times that grows
/// with the logarithm of its length, never once per character cut.
bool keepWithinLimit(std::u16string& text, std::size_t& cursor, std::size_t limit, const StoredLength& storedLength);

} // namespace brimsel::forms
