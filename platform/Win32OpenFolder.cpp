#include "Win32OpenFolder.h"

#include "Paths.h"
#include "Win32FileSystem.h"
#include "Win32Text.h"

namespace brimsel::platform {
namespace {

// The folder itself, as a path the system opens as a folder: "X:" stands for that drive's root
// here, as it does everywhere in the program.
std::wstring folderName(std::string_view path)
{
    return wideName(joinPath(path, "", PathStyle::Windows));
}

// Opens the folder `path` with `access`, sharing all but what `shared` leaves out; an invalid
// handle and the system's last error when it cannot.
FileHandle openFolderHandle(std::string_view path, DWORD access, DWORD shared)
{
    return FileHandle(CreateFileW(folderName(path).c_str(), access, shared, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

bool identityOf(HANDLE handle, FolderIdentity& identity)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info) || !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    identity = FolderIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
    return true;
}

// Asking for no access but the attributes takes no part in sharing: it opens whatever others
// hold, and holds nothing back from them.
constexpr DWORD AttributesOnly = FILE_READ_ATTRIBUTES;
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

std::unique_ptr<OpenFolder> openWin32Folder(const Win32FileSystem& fs, std::string_view path)
{
    if (path.empty() || !fs.isFolder(path))
        return nullptr;
    // Listing access without delete sharing: nobody removes or renames the folder meanwhile.
    FileHandle held = openFolderHandle(path, FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE);
    FolderIdentity identity;
    if (held) {
        if (!identityOf(held.get(), identity))
            return nullptr;
    } else {
        // Not to be listed by this user, or held by another program without sharing: known by its
        // identity alone; a listing then fails with the system's reason.
        const FileHandle seen = openFolderHandle(path, AttributesOnly, ShareAll);
        if (!seen || !identityOf(seen.get(), identity))
            return nullptr;
    }
    return std::make_unique<Win32OpenFolder>(fs, std::string(path), std::move(held), identity);
}

Win32OpenFolder::Win32OpenFolder(const Win32FileSystem& fs, std::string path, FileHandle held, FolderIdentity identity)
    : fs_(fs), path_(std::move(path)), held_(std::move(held)), identity_(identity)
{
}

std::string Win32OpenFolder::pathOf(std::string_view name) const
{
    return fs_.join(path_, name);
}

ListingStart Win32OpenFolder::list(AttributeSet requested, const EntrySieve& sieve) const
{
    ListingStart start = fs_.list(path_, requested, sieve);
    // Only a folder that could not be held may have gone; it lists as gone then.
    if (const int moved = held_ ? 0 : placeError())
        return ListingStart{nullptr, moved};
    return start;
}

ListingStart Win32OpenFolder::listFolder(std::string_view name, AttributeSet requested, const EntrySieve& sieve) const
{
    return fs_.list(pathOf(name), requested, sieve);
}

int Win32OpenFolder::placeError() const
{
    const FileHandle now = openFolderHandle(path_, AttributesOnly, ShareAll);
    FolderIdentity identity;
    if (!now) {
        const int error = static_cast<int>(GetLastError());
        return fs_.classifyListingError(error) == ListingError::Gone ? ERROR_FILE_NOT_FOUND : error;
    }
    if (!identityOf(now.get(), identity) || !(identity == identity_))
        return ERROR_FILE_NOT_FOUND;
    return 0;
}

std::int64_t Win32OpenFolder::freeSpace() const
{
    return freeSpaceAt(path_);
}

Existence Win32OpenFolder::fileExists(std::string_view name) const
{
    return fs_.fileExists(pathOf(name));
}

ReadResult Win32OpenFolder::readFile(std::string_view name, std::size_t limit, FollowLink follow) const
{
    return fs_.readFile(pathOf(name), limit, follow);
}

} // namespace brimsel::platform
