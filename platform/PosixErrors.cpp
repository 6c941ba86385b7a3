#include "PosixFileSystem.h"

#include <cerrno>

namespace brimsel::platform {

IoError ioErrorFromErrno(int error)
{
    switch (error) {
    case ENOENT: return IoError::fromCode(2);
    case ENOTDIR:
    case ENAMETOOLONG: return IoError::fromCode(3);
    case EMFILE:
    case ENFILE: return IoError::fromCode(4);
    case EACCES:
    case EPERM:
    case EROFS: return IoError::fromCode(5);
    case ENOSPC:
    case EDQUOT: return IoError::fromCode(DiskFullCode);
    case ENOMEDIUM: return IoError::fromCode(21);
    default:
        // Not one of the run-time library's named errors: its number as it stands, which may
        // coincide with a Windows code of another meaning, so the text is made here.
        return IoError{error, "I/O error " + std::to_string(error)};
    }
}

IoError PosixFileSystem::describeError(int error) const
{
    return ioErrorFromErrno(error);
}

} // namespace brimsel::platform
