#pragma once

#include <string>
#include <string_view>

namespace brimsel::platform {

// Windows names are UTF-16 and may hold a lone surrogate, which UTF-8 has no form for. The
// program's strings carry them as UTF-8 extended the usual way ("WTF-8": a surrogate is encoded
// like any other code point), so that every name read from a folder converts back to exactly
// the name that opens it.

/// `wide` as UTF-8, with any lone surrogate kept in the extended form.
std::string narrowName(std::wstring_view wide);

/// Decodes UTF-8, or its extended form, into `wide`. False when `text` is not well formed
/// (stray or truncated sequences, overlong forms, values above U+10FFFF, and a surrogate pair
/// written as two separate code points, which narrowName never makes).
bool decodeName(std::string_view text, std::wstring& wide);

/// `text` as UTF-16 for a system call; each byte that is not part of a well-formed sequence
/// becomes U+FFFD.
std::wstring wideName(std::string_view text);

/// The length of the longest beginning of `text` that does not end inside a UTF-8 sequence:
/// what can be converted now when more bytes may follow.
std::size_t completeUtf8Length(std::string_view text);

} // namespace brimsel::platform
