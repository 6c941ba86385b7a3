#pragma once

#include "FileSystem.h"
#include "Win32Handles.h"

namespace brimsel::platform {

class Win32FileSystem;

/// What tells one folder from every other: its volume and its number on it.
struct FolderIdentity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;

    bool operator==(const FolderIdentity& other) const
    {
        return volume == other.volume && indexHigh == other.indexHigh && indexLow == other.indexLow;
    }
};

/// A folder held open without delete sharing: while the handle lives, Windows lets nobody remove,
/// rename or move the folder, so its path keeps naming it and every call goes by that path. Where
/// this user may not list the folder, it is held by its identity alone, and its listing fails.
class Win32OpenFolder final : public OpenFolder {
public:
    Win32OpenFolder(const Win32FileSystem& fs, std::string path, FileHandle held, FolderIdentity identity);

    ListingStart list(AttributeSet requested, const EntrySieve& sieve) const override;
    ListingStart listFolder(std::string_view name, AttributeSet requested, const EntrySieve& sieve) const override;
    int placeError() const override;
    std::int64_t freeSpace() const override;
    Existence fileExists(std::string_view name) const override;
    ReadResult readFile(std::string_view name, std::size_t limit, FollowLink follow) const override;
    WriteRefusal refusalToWrite(std::string_view name) const override;
    WriteResult writeFile(std::string_view name, std::string_view contents, Replace replace) override;

private:
    std::string pathOf(std::string_view name) const;
    /// The index put in place from `temporary` (a full path), tried again for a while where another
    /// program holds the old one open.
    WriteResult moveIntoPlace(const std::wstring& temporary, const std::wstring& target, Replace replace) const;

    const Win32FileSystem& fs_;
    std::string path_;
    FileHandle held_;
    FolderIdentity identity_;
};

/// The folder `path` held open; nothing when `path` names no folder.
std::unique_ptr<OpenFolder> openWin32Folder(const Win32FileSystem& fs, std::string_view path);

} // namespace brimsel::platform
