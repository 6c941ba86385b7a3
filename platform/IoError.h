#pragma once

#include <string>

namespace brimsel::platform {

/// A failure of the file layer while writing, as the run-time library reports it: the
/// Windows-style error code and the English text shown for it.
struct IoError {
    int code = 0;
    std::string text;

    /// The error for a Windows system or run-time code, with its standard text.
    static IoError fromCode(int code);
};

/// The run-time library's text for an error code: the named ones, else "I/O error N".
std::string ioErrorText(int code);

/// Code of the run-time library for a write that came up short.
constexpr int DiskFullCode = 101;

/// What a system error number from a folder listing says of the folder.
enum class ListingError {
    Gone,    ///< nothing is there to list: missing, not a folder, a path the system does not take
    Refused, ///< the folder is there, but this user may not list it or read what it holds
    Failed,  ///< the medium or the file system failed
};

/// What the Windows system error code `code`, from a folder listing, says of the folder: gone
/// (missing, not a folder, a name or path the system does not take, or the end of a listing),
/// refused (access denied), or else failed (the medium or the file system).
ListingError classifyWindowsListingError(int code);

} // namespace brimsel::platform
