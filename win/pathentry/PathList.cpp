/*
 * Cuts a semicolon-separated list into index ranges and edits the original string by those ranges,
 * so characters outside the edit are copied untouched. Searching and removing share one splitter
 * and so agree on where an entry starts and ends, while adding only appends.
 */
#include "PathList.h"

#include <cwctype>
#include <vector>

namespace pathentry {
namespace {

// Where each entry starts and ends in the list, separators excluded.
struct Span {
    std::size_t begin;
    std::size_t end;
};

// There is always at least one span: an empty list gives {0,0}, and "a;" gives {0,1} and {2,2}.
// Quotes do not protect a semicolon.
std::vector<Span> entries(const std::wstring& list)
{
    std::vector<Span> spans;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = list.find(L';', begin);
        if (end == std::wstring::npos) {
            spans.push_back({begin, list.size()});
            return spans;
        }
        spans.push_back({begin, end});
        begin = end + 1;
    }
}

bool sameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towupper(a[i]) != std::towupper(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool contains(const std::wstring& list, const NamesFolder& namesFolder)
{
    for (const Span& span : entries(list)) {
        if (namesFolder(list.substr(span.begin, span.end - span.begin))) {
            return true;
        }
    }
    return false;
}

std::wstring withEntry(const std::wstring& list, const std::wstring& entry)
{
    if (list.empty()) {
        return entry;
    }
    return list + L";" + entry;
}

std::optional<std::wstring> withoutEntry(const std::wstring& list, const std::wstring& entry)
{
    const std::vector<Span> spans = entries(list);
    // Backwards, so that of several equal entries the one nearest the end goes.
    for (std::size_t i = spans.size(); i-- > 0;) {
        const Span& span = spans[i];
        if (!sameIgnoringCase(list.substr(span.begin, span.end - span.begin), entry)) {
            continue;
        }
        // A sole entry has no semicolon on either side; span.end + 1 would lie past the end and
        // make substr throw.
        if (spans.size() == 1) {
            return std::wstring();
        }
        // The semicolon before it, as withEntry wrote it; the first entry takes the one after.
        if (i > 0) {
            // Taking B from "A;B;C" (span {2,3}) joins "A" and ";C".
            return list.substr(0, span.begin - 1) + list.substr(span.end);
        }
        return list.substr(span.end + 1);
    }
    return std::nullopt;
}

} // namespace pathentry
