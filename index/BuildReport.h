#pragma once

// What a build learnt beyond the table, worked out once from the rules that build the table and
// told alike by every front end: the folders of the destination that got no record and why,
// what could not be read, the subfolders of an album that look like disc folders but do not
// count, the discs missing below the highest one, and the names the player will show otherwise
// than the disk does.
#include "ScanObserver.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace brimsel {
class AlbumTable;
namespace platform {
class AnsiCodec;
} // namespace platform

/// Turns a name or a path from outside into what a front end may show of it: escaped for a
/// terminal, decoded from the player's code page for a window.
using ShowText = std::function<std::string(std::string_view)>;

/// Watches a scan and tells afterwards what it left out and why.
class BuildReport final : public ScanObserver {
public:
    /// A report on the scan of `destination`, the folder as the user gave it.
    explicit BuildReport(std::string destination) : destination_(std::move(destination)) {}

    void destinationEntry(const platform::DirEntry& entry) override;
    void albumEntry(std::string_view album, const platform::DirEntry& entry) override;
    void listingFailed(const ListingFailure& failure) override;

    /// One line (UTF-8) for each thing left out, in the order the scan met them: folders of the
    /// destination that got no record, folders that could not be read, and in each album the
    /// subfolders and files that look like disc folders but were not counted and the discs
    /// missing. Names and paths go through `show`; `fs` gives the texts of listing errors.
    std::vector<std::string> leftOut(const platform::FileSystem& fs, const ShowText& show) const;

    /// What the message that the index was written may add for a user who did not see a dry
    /// run: how many albums the index holds, then each folder left out, each name the player
    /// will show otherwise than the disk (beside the name on disk), and each folder nearly
    /// counted as a disc or disc missing, each kind in the order of its lines. Nothing when there
    /// is nothing to tell.
    std::vector<std::string> afterWriting(const AlbumTable& table, const platform::AnsiCodec& codec,
                                          const ShowText& show) const;

    /// The names of the album folders, as the file system holds them, in the order found.
    const std::vector<std::string>& albumFolders() const { return albumFolders_; }

private:
    std::vector<std::string> leftOutFolders(const ShowText& show) const;
    std::vector<std::string> albumLines(const ShowText& show) const;

    std::string destination_;
    std::vector<platform::DirEntry> skippedFolders_;
    std::vector<std::string> albumFolders_;
    std::map<std::string, std::vector<platform::DirEntry>, std::less<>> albumEntries_;
    std::vector<ListingFailure> failures_;
};

/// The reasons, in words, why a folder with `attributes` is not a plain folder.
std::string attributeReasons(platform::AttributeSet attributes);

} // namespace brimsel
