#pragma once

// Reaching entries through open folders. The kernel takes no path of PATH_MAX bytes or more,
// but a destination just under that limit holds album folders, an index and a temporary file
// whose paths pass it. Opening the folder and naming the entry in it (openat, fstatat, linkat,
// renameat) limits only each name, however deep the folder lies.
#include "Attributes.h"
#include "PosixDescriptor.h"

#include <string>
#include <string_view>
#include <sys/stat.h>

namespace brimsel::platform {

/// Opens the folder `path` for listing and for calls relative to it, a part at a time where the
/// whole path is too long for the system; an empty descriptor and errno on failure.
FileDescriptor openFolderToList(std::string_view path);

/// Opens the folder `path` for calls relative to it alone (O_PATH): it opens for anybody who may
/// reach it, listable or not. An empty descriptor and errno on failure.
FileDescriptor openFolderToReach(std::string_view path);

/// Opens the folder `name` in the open folder `folder` for listing, never through a symbolic
/// link that `name` is; an empty descriptor and errno on failure.
FileDescriptor openSubfolder(int folder, const std::string& name);

/// An entry reached through the folder that holds it.
struct EntryInFolder {
    FileDescriptor folder;  ///< the folder that holds the entry, open for calls relative to it
    std::string folderPath; ///< that folder's path, as the caller gave it
    std::string name;       ///< the entry's own name
};

/// Opens the folder that holds `path` (the current folder for a bare name) for calls relative to
/// it (O_PATH). An empty folder descriptor and errno on failure.
EntryInFolder openEntryFolder(std::string_view path);

/// The hidden and system bits that Wine and Samba keep in the extended attribute
/// "user.DOSATTRIB" as text "0x…", of the entry `name` in the open folder `folder` (whose path is
/// `folderPath`), or 0 where it has no such attribute. The attribute is read without following
/// a link. Returns 0, or the error number when the attribute is there but cannot be read.
int dosAttributes(int folder, std::string_view folderPath, std::string_view name, AttributeSet& bits);

/// The attribute set of the entry `name` in the open folder `folder`, whose type and permission
/// bits as lstat tells them are `mode`, from those alone: a folder, a file or a link (to a
/// folder), read-only.
/// Without the hidden and system marks, which reading needs the right to read the entry.
AttributeSet statAttributes(int folder, std::string_view name, mode_t mode);

/// The attribute set of the entry `name` in the open folder `folder`, whose `lstat` data is
/// `info`, as Wine shows the same entry to Windows programs (PosixFileSystem.h). Returns 0, or
/// the error number when what makes the set cannot be read; `attributes` then holds what
/// could be (statAttributes).
int attributesOf(int folder, std::string_view folderPath, std::string_view name, const struct stat& info,
                 AttributeSet& attributes);

} // namespace brimsel::platform
