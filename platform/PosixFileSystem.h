#pragma once

#include "FileSystem.h"

namespace brimsel::platform {

/// The file layer on POSIX systems. Attribute sets are made from what `lstat` reports, the way
/// Wine presents the same files to Windows programs:
///  - 16 for a folder, 32 for any other file;
///  - 1024 for a symbolic link, plus 16 when it points at a folder;
///  - 1 when no write bit (owner, group or other) is set, whoever runs the program;
///  - 2 when the name starts with "." (not "." or ".." themselves);
///  - where the extended attribute "user.DOSATTRIB" holds "0x…", its hidden (2) and system (4)
///    bits besides.
/// Entries are reached through the folders that hold them, so that only each name, not the
/// whole path, must fit the system's limit.
class PosixFileSystem final : public FileSystem {
public:
    std::string join(std::string_view folder, std::string_view name) const override;
    ListingStart list(std::string_view folder, AttributeSet requested, const EntrySieve& sieve) const override;
    bool isFolder(std::string_view path) const override;
    Existence fileExists(std::string_view path) const override;
    std::unique_ptr<OpenFolder> openFolder(std::string_view path) override;
    ReadResult readFile(std::string_view path, std::size_t limit, FollowLink follow) const override;
    std::string currentDirectory() const override;
    std::optional<IoError> changeDirectory(std::string_view path) override;
    std::vector<Volume> volumes() const override;
    IoError describeError(int error) const override;
    ListingError classifyListingError(int error) const override;
};

/// The file layer's error for a system error number: the Windows code for the same condition,
/// with its text.
IoError ioErrorFromErrno(int error);

/// What a system error number from a folder listing says of the folder.
ListingError classifyErrno(int error);

} // namespace brimsel::platform
