#pragma once

#include "platform/FileSystem.h"

#include <string>
#include <string_view>

namespace brimsel {

/// A folder whose contents could not be read whole: this user may not list it, the disk or the
/// file system broke the listing off, or the folder went (removed, moved away or replaced)
/// while it was read. Each ends the build.
struct ListingFailure {
    std::string folder; ///< the album folder's own name; empty for the destination itself
    int error = 0;      ///< the system's error number, for FileSystem::describeError
    std::string entry;  ///< the entry in it whose attributes could not be read; empty for none
};

/// Watches a scan for a report of what it left out and why. A scan with an observer looks at
/// every entry, hidden and system ones included, but stores exactly what a scan without one
/// stores and ends exactly where one without one ends: what it reads only to report it never
/// ends anything. A scan without one reads nothing more than it needs.
class ScanObserver {
public:
    virtual ~ScanObserver() = default;

    /// An entry of the destination folder other than "." and "..": album folders and everything
    /// else, also past the table's last slot.
    virtual void destinationEntry(const platform::DirEntry& entry) = 0;

    /// An entry, other than "." and "..", of the album folder `album` (the folder's own name).
    virtual void albumEntry(std::string_view album, const platform::DirEntry& entry) = 0;

    /// A folder that could not be read whole, which ends the build: the destination itself when
    /// `failure.folder` is empty, else an album folder.
    virtual void listingFailed(const ListingFailure& failure) = 0;
};

} // namespace brimsel
