#pragma once

#include "platform/FileSystem.h"
#include "platform/IoError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brimsel {

/// ALBUMS.INF read back: the title record and the album records, names in the file's code page.
struct IndexContents {
    struct Album {
        std::string name;
        std::int32_t discFolders = 0;
    };
    std::string title;
    bool hasTitle = false;
    std::vector<Album> albums;
};

/// Why bytes are not a well-formed ALBUMS.INF.
enum class IndexDefect { None, NotAFile, Empty, PartialRecord, TooLarge, BadTitleCount };

/// The defect that a file of `size` bytes has whatever it holds, or None.
IndexDefect checkIndexSize(std::uintmax_t size);

/// Reads the image of ALBUMS.INF. On a defect, `contents` is left empty.
IndexDefect readIndex(std::string_view bytes, IndexContents& contents);

/// The most bytes a well-formed index holds: the title record and 199 albums.
constexpr std::size_t MaxIndexSize = 52000;

/// An ALBUMS.INF read from disk.
struct IndexFile {
    bool readable = false;
    platform::IoError error; ///< why it could not be read, when not readable
    IndexDefect defect = IndexDefect::None;
    IndexContents contents;

    bool wellFormed() const { return readable && defect == IndexDefect::None; }
};

/// Reads the index at `path` through the file layer; a file whose size alone rules it out is
/// not read further, and anything but a regular file (a pipe, a device, a folder, with
/// FollowLink::No a symbolic link) is not opened at all.
IndexFile readIndexFile(const platform::FileSystem& fs, std::string_view path, platform::FollowLink follow);

/// Reads the index `name` in the open folder `folder`, the same way.
IndexFile readIndexFile(const platform::OpenFolder& folder, std::string_view name, platform::FollowLink follow);

} // namespace brimsel
