#pragma once

#include "index/ScanObserver.h"

#include <map>
#include <string>
#include <vector>

namespace brimsel::cli {

/// Collects what a scan looked at, to tell afterwards what it left out and why: folders of the
/// destination that got no record, folders that could not be listed, and in each album the
/// subfolders and files that look like disc folders but were not counted, and missing discs.
class ScanReport final : public ScanObserver {
public:
    /// A report on the scan of `destination`, the folder as the user gave it.
    explicit ScanReport(std::string destination) : destination_(std::move(destination)) {}

    void destinationEntry(const platform::DirEntry& entry) override;
    void albumEntry(std::string_view album, const platform::DirEntry& entry) override;
    void listingFailed(const ListingFailure& failure) override;

    /// One line for each thing left out, in the order the scan met them (UTF-8), with names and
    /// paths shown printable().
    /// `fs` gives the texts of listing errors.
    std::vector<std::string> leftOut(const platform::FileSystem& fs) const;

    /// The names of the album folders, as the file system holds them, in the order found.
    const std::vector<std::string>& albumFolders() const { return albumFolders_; }

private:
    std::string destination_;
    std::vector<platform::DirEntry> skippedFolders_;
    std::vector<std::string> albumFolders_;
    std::map<std::string, std::vector<platform::DirEntry>, std::less<>> albumEntries_;
    std::vector<ListingFailure> failures_;
};

/// The reasons, in words, why a folder with `attributes` is not a plain folder.
std::string attributeReasons(platform::AttributeSet attributes);

} // namespace brimsel::cli
