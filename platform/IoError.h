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

/// True when the Windows system error code `code`, from a folder listing, means that the
/// medium or the file system failed; false for the codes that mean that the folder cannot be
/// listed (missing, not a folder, access denied, a name or path the system does not take) and
/// for the end of a listing.
bool isWindowsReadFailure(int code);

} // namespace brimsel::platform
