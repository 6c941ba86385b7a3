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

} // namespace brimsel::platform
