#pragma once

// Access keys, the way the classic desktop hands them out: the character after "&" in a
// caption is that control's key, and a key goes to the first control, in the order the window
// offers keys, whose caption marks it.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace brimsel::forms {

/// The access key of a caption (UTF-8): the character after its first single "&" ("&&" stands
/// for "&" itself); nothing when it marks none.
std::optional<char32_t> accessKeyOf(std::string_view caption);

/// The same key, for access keys: letters compared without regard to case.
bool sameAccessKey(char32_t first, char32_t second);

/// The index, in `captions` (in the order keys are offered), of the first caption whose access
/// key is `key`; nothing when none marks it. Of two captions marking the same key, only the
/// first can be reached by it.
std::optional<std::size_t> accessKeyTarget(const std::vector<std::string_view>& captions, char32_t key);

} // namespace brimsel::forms
