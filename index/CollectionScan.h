#pragma once

#include "AlbumTable.h"
#include "ScanObserver.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brimsel {
namespace platform {
class AnsiCodec;
class OpenFolder;
} // namespace platform

/// What a scan found beyond what the table holds.
struct ScanResult {
    /// The destination held more album folders than the table has slots for; the table holds
    /// the first ones found.
    bool overflow = false;
    /// The scan ended on a folder it could not read; the table holds what was read before,
    /// unsorted, and must not be written.
    std::optional<ListingFailure> failure;
};

/// Appends a record to `table` for each album folder directly inside the open folder
/// `destination`, with its stored name and its disc folders counted, then sorts the album
/// records (AlbumRules.h). Record 1 is never touched. A folder that may not be listed, a listing
/// that fails midway, a decisive entry whose attributes cannot be read, or a folder that went
/// while it was read (it was there a moment before, so its albums are not known to be none),
/// ends the scan with `failure` set. An `observer` is shown every entry on the way (see
/// ScanObserver); it changes nothing of what is read, stored or ends the scan.
ScanResult ScanAlbums(const platform::OpenFolder& destination, const platform::AnsiCodec& codec, AlbumTable& table,
                      ScanObserver* observer = nullptr);

/// The number of disc folders in the album folder `album` of `destination`; 0 when the album
/// folder cannot be read whole, and then `failure`, where given, tells why.
std::int32_t CountDiscFolders(const platform::OpenFolder& destination, std::string_view album,
                              ScanObserver* observer = nullptr, std::optional<ListingFailure>* failure = nullptr);

/// Sorts records 2 to AlbumCount by name with the ASCII letters upper-cased, by exchanges:
/// equal keys are never exchanged, and record 1 is never compared or moved.
void SortAlbums(AlbumTable& table);

} // namespace brimsel
