#pragma once

#include <functional>
#include <optional>
#include <string>

// A PATH value's text, as a list of entries between semicolons, changed by one entry at a time
// and otherwise left exactly as it was: no entry is trimmed, merged, reordered or dropped, and
// empty entries stay where they are.
namespace pathentry {

// Whether an entry of the list names the folder asked about (quotes, variables, trailing
// backslashes and case are the caller's to weigh).
using NamesFolder = std::function<bool(const std::wstring& entry)>;

// Whether any entry names the folder.
bool contains(const std::wstring& list, const NamesFolder& namesFolder);

// The list with the entry added at its end, after a semicolon of its own (so that removing it
// again gives back the list as it was, even one that ended in a semicolon).
std::wstring withEntry(const std::wstring& list, const std::wstring& entry);

// The list without its last entry that is `entry` itself (ignoring case, as Windows does), and
// without the semicolon that withEntry put before it; nothing when no entry is.
std::optional<std::wstring> withoutEntry(const std::wstring& list, const std::wstring& entry);

} // namespace pathentry
