#pragma once

// A folder's entries read from an open descriptor, each with the attribute set Wine would show
// for it (PosixFileSystem.h).
#include "FileSystem.h"
#include "PosixDescriptor.h"

#include <string>

namespace brimsel::platform {

/// The listing of the open folder `fd`, whose path is `folderPath` (for the system's calls that
/// take a path where /proc is not mounted).
ListingStart startListing(FileDescriptor fd, std::string folderPath, AttributeSet requested, EntrySieve sieve);

} // namespace brimsel::platform
