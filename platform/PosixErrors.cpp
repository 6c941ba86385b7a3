// POSIX error numbers in the terms the program reports errors in: the Windows system error
// code for the same condition, with the run-time library's text for it. A raw errno is never
// shown, as its number would mean something else there (EIO is 5, which reads "File access
// denied").
#include "PosixFileSystem.h"

#include <cerrno>

namespace brimsel::platform {
namespace {

// The Windows system error codes used below, by their names in the Windows headers.
enum WindowsCode : int {
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    NotEnoughMemory = 8,
    NotSameDevice = 17,
    NotReady = 21,
    Crc = 23,
    GenFailure = 31,
    SharingViolation = 32,
    NotSupported = 50,
    DevNotExist = 55,
    FileExists = 80,
    InvalidParameter = 87,
    DirNotEmpty = 145,
    FileTooLarge = 223,
    IoDevice = 1117,
    FileCorrupt = 1392,
    CantResolveFilename = 1921,
};

int windowsCodeOf(int error)
{
    switch (error) {
    case ENOENT: return FileNotFound;
    // The run-time library's "Invalid filename" for a path that names no folder on its way.
    case ENOTDIR:
    case ENAMETOOLONG: return PathNotFound;
    case EMFILE:
    case ENFILE: return TooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return AccessDenied;
    case ENOMEM: return NotEnoughMemory;
    case EXDEV: return NotSameDevice;
    case ENOMEDIUM: return NotReady;
    case EBADMSG: return Crc;
    case EBUSY:
    case ETXTBSY: return SharingViolation;
    case ENOSYS:
    case EOPNOTSUPP: return NotSupported;
    case ENODEV:
    case ENXIO:
    case ESTALE: return DevNotExist;
    case EEXIST: return FileExists;
    case EINVAL: return InvalidParameter;
    case ENOTEMPTY: return DirNotEmpty;
    case EFBIG: return FileTooLarge;
    case EIO: return IoDevice;
    case EUCLEAN: return FileCorrupt;
    case ELOOP: return CantResolveFilename;
    // The run-time library's own code for a full disk, as for a write that comes up short.
    case ENOSPC:
    case EDQUOT: return DiskFullCode;
    default: return GenFailure;
    }
}

} // namespace

IoError ioErrorFromErrno(int error)
{
    return IoError::fromCode(windowsCodeOf(error));
}

IoError PosixFileSystem::describeError(int error) const
{
    return ioErrorFromErrno(error);
}

ListingError PosixFileSystem::classifyListingError(int error) const
{
    return classifyErrno(error);
}

ListingError classifyErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ListingError::Gone;
    case EACCES:
    case EPERM: return ListingError::Refused;
    default: return ListingError::Failed;
    }
}

} // namespace brimsel::platform
