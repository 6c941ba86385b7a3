#pragma once

#include "AlbumTable.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brimsel {
class ScanObserver;
namespace platform {
class AnsiCodec;
class FileSystem;
} // namespace platform

/// A listing that the disk or the file system broke off: not a folder that cannot be listed,
/// but one whose contents could not be read whole.
struct ListingFailure {
    std::string folder; ///< the album folder's own name; empty for the destination itself
    int error = 0;      ///< the system's error number, for FileSystem::describeError
};

/// What a scan found beyond what the table holds.
struct ScanResult {
    /// The destination held more album folders than the table has slots for; the table holds
    /// the first ones found.
    bool overflow = false;
    /// The scan ended on a failing disk; the table holds what was read before, unsorted, and
    /// must not be written.
    std::optional<ListingFailure> failure;
};

/// Appends a record to `table` for each album folder directly inside `destination`, with its
/// stored name and its disc folders counted, then sorts the album records (AlbumRules.h).
/// A destination that cannot be listed adds nothing. Record 1 is never touched. An `observer`
/// is shown every entry on the way (see ScanObserver). A listing that fails midway, or whose
/// entries' attributes cannot be read, ends the scan with `failure` set.
ScanResult ScanAlbums(const platform::FileSystem& fs, const platform::AnsiCodec& codec, std::string_view destination,
                      AlbumTable& table, ScanObserver* observer = nullptr);

/// The number of disc folders in the album folder `album` of `destination`; 0 when the album
/// folder cannot be listed.
std::int32_t CountDiscFolders(const platform::FileSystem& fs, std::string_view destination, std::string_view album,
                              ScanObserver* observer = nullptr);

/// Sorts records 2 to AlbumCount by name with the ASCII letters upper-cased, by exchanges:
/// equal keys are never exchanged, and record 1 is never compared or moved.
void SortAlbums(AlbumTable& table);

} // namespace brimsel
