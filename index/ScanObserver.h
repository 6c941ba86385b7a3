#pragma once

#include "platform/FileSystem.h"

#include <string_view>

namespace brimsel {

/// Watches a scan for a report of what it left out and why. A scan with an observer looks at
/// every entry, hidden and system ones included, but stores exactly what a scan without one
/// stores; a scan without one reads nothing more than it needs.
class ScanObserver {
public:
    virtual ~ScanObserver() = default;

    /// An entry of the destination folder other than "." and "..": album folders and everything
    /// else, also past the table's last slot.
    virtual void destinationEntry(const platform::DirEntry& entry) = 0;

    /// An entry, other than "." and "..", of the album folder `album` (the folder's own name).
    virtual void albumEntry(std::string_view album, const platform::DirEntry& entry) = 0;

    /// A folder that could not be listed: the destination itself when `album` is empty, else an
    /// album folder, whose count is then 0.
    virtual void listingFailed(std::string_view album, int error) = 0;
};

} // namespace brimsel
