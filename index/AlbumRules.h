#pragma once

// What makes a folder an album or a disc, what an album's record stores as its name, and how
// the records are ordered. The scan applies these rules; the reports that explain a scan
// apply the same ones.
#include "platform/FileSystem.h"

#include <string>
#include <string_view>

namespace brimsel {
namespace platform {
class AnsiCodec;
}

/// An entry of the destination folder is an album folder when its attribute set is exactly the
/// directory attribute (no read-only, hidden, system, link or any other bit) and it is not "."
/// or "..".
bool isAlbumFolder(const platform::DirEntry& entry);

/// An entry of an album folder is a disc folder when its attribute set is exactly the directory
/// attribute and its name is a disc folder name.
bool isDiscFolder(const platform::DirEntry& entry);

/// The number of the disc that a disc folder of `name` holds: 1 to 4 for CD1 to CD4 in any
/// letter case (ASCII only); 0 for any other name.
int discNumber(std::string_view name);

/// True when `name` upper-cased (ASCII only) is CD1, CD2, CD3 or CD4.
bool isDiscFolderName(std::string_view name);

/// The name an album record stores for a folder, and how it came to differ from the folder's.
struct StoredName {
    std::string bytes;        ///< in the index's code page, at most 255 bytes
    bool substituted = false; ///< characters the code page lacks became "?"
    bool cut = false;         ///< the converted name was longer than 255 bytes
};

/// The folder's name converted to the index's code page first and then cut to the 255 bytes a
/// record holds, so that the cut never splits a character of the folder's own encoding.
StoredName storedAlbumName(const platform::AnsiCodec& codec, std::string_view folderName);

/// Compares two names as the sort does: ASCII letters upper-cased, then byte by byte as
/// unsigned values, a prefix before the longer name. Negative, zero or positive.
int compareSortKeys(std::string_view first, std::string_view second);

} // namespace brimsel
