/*
 * Turns Windows-style error codes into the text shown for them and into what a failed listing says
 * of its folder. fromCode pairs a code with the text that ioErrorText finds for it, while
 * classifyWindowsListingError sorts codes on its own and uses no text.
 */
#include "IoError.h"

namespace brimsel::platform {

std::string ioErrorText(int code)
{
    switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case DiskFullCode: return "Disk full";
    case 106: return "Invalid numeric input";
    // A code without a text here still shows its number: 32 gives "I/O error 32".
    default: return "I/O error " + std::to_string(code);
    }
}

IoError IoError::fromCode(int code)
{
    return IoError{code, ioErrorText(code)};
}

ListingError classifyWindowsListingError(int code)
{
    switch (code) {
    case 2:   // ERROR_FILE_NOT_FOUND
    case 3:   // ERROR_PATH_NOT_FOUND
    case 18:  // ERROR_NO_MORE_FILES
    case 53:  // ERROR_BAD_NETPATH
    case 67:  // ERROR_BAD_NET_NAME
    case 123: // ERROR_INVALID_NAME
    case 161: // ERROR_BAD_PATHNAME
    case 206: // ERROR_FILENAME_EXCED_RANGE
    case 267: // ERROR_DIRECTORY
        return ListingError::Gone;
    case 5: // ERROR_ACCESS_DENIED
        return ListingError::Refused;
    default: return ListingError::Failed;
    }
}

} // namespace brimsel::platform
