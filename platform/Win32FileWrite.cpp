// Replacing a file on Windows without ever leaving it half written: the new contents go to a
// temporary file beside it, which is flushed, closed and then moved over the old one.
#include "Win32FileSystem.h"
#include "Win32OpenFolder.h"

#include "Win32Handles.h"
#include "Win32Text.h"

namespace brimsel::platform {
namespace {

// Made unique by a number; no longer than "ALBUMS.INF", so a path that fits the system's
// limit with the index's name fits it with this name too.
constexpr wchar_t TemporaryPrefix[] = L"~A";
constexpr wchar_t TemporarySuffix[] = L".TMP";
constexpr int TemporaryNames = 0x10000;

// The system refuses to move a file over one that another program holds open without
// delete sharing (or is reading at that moment): worth another try in a moment.
bool mayPassSoon(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool tooLong(const std::wstring& path)
{
    if (path.size() > MaxPathCharacters)
        return true;
    // A relative path is taken from the current folder, and the limit holds for the whole.
    const DWORD full = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    return full == 0 || full - 1 > MaxPathCharacters;
}

std::wstring hex4(unsigned value)
{
    static constexpr wchar_t digits[] = L"0123456789ABCDEF";
    std::wstring text(4, L'0');
    for (int i = 3; i >= 0; --i, value >>= 4)
        text[i] = digits[value & 0xF];
    return text;
}

// A file created exclusively beside the target, removed again unless it was moved into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::wstring& folder)
    {
        // Start somewhere different in every process, then go through the names in turn.
        unsigned number = GetCurrentProcessId() * 7919u + GetTickCount();
        for (int tried = 0; tried < TemporaryNames; ++tried, ++number) {
            path_ = folder + TemporaryPrefix + hex4(number & 0xFFFF) + TemporarySuffix;
            // Read sharing, as for the index itself: another program may look while it is written.
            HANDLE file = CreateFileW(path_.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
            error_ = GetLastError();
            file_ = FileHandle(file);
            if (file_ || (error_ != ERROR_FILE_EXISTS && error_ != ERROR_ALREADY_EXISTS))
                return;
        }
    }
    ~TemporaryFile()
    {
        const bool created = static_cast<bool>(file_) || closed_;
        file_.reset();
        if (created && !kept_)
            DeleteFileW(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool created() const { return static_cast<bool>(file_); }
    /// Why the file could not be created: the system's error of the last try.
    DWORD error() const { return error_; }
    HANDLE handle() const { return file_.get(); }
    const std::wstring& path() const { return path_; }

    /// Closes the file, which stays on disk until it is kept or the object goes.
    bool close()
    {
        closed_ = true;
        return file_.reset();
    }
    /// The file has been moved into place: leave it there.
    void keep() { kept_ = true; }

private:
    std::wstring path_;
    FileHandle file_;
    DWORD error_ = ERROR_SUCCESS;
    bool closed_ = false;
    bool kept_ = false;
};

WriteResult failed(DWORD error)
{
    return WriteResult{WriteStatus::Failed, IoError::fromCode(static_cast<int>(error))};
}

} // namespace

WriteRefusal Win32OpenFolder::refusalToWrite(std::string_view name) const
{
    const std::wstring path = wideName(pathOf(name));
    // The file would be created under a name the system cannot take whole.
    if (tooLong(path))
        return WriteRefusal::PathTooLong;
    // A folder is never replaced, and the system refuses to replace a read-only file.
    const DWORD existing = GetFileAttributesW(path.c_str());
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_DIRECTORY))
        return WriteRefusal::IsFolder;
    if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_READONLY))
        return WriteRefusal::ReadOnlyFile;
    return WriteRefusal::None;
}

WriteResult Win32OpenFolder::writeFile(std::string_view name, std::string_view contents, Replace replace)
{
    // Refusals known before anything is written.
    if (refusalToWrite(name) != WriteRefusal::None)
        return WriteResult{WriteStatus::CannotCreate, {}};
    const std::wstring path = wideName(pathOf(name));
    if (replace == Replace::No && GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        return WriteResult{WriteStatus::Exists, {}};

    TemporaryFile temporary(wideName(pathOf("")));
    if (!temporary.created())
        return WriteResult{WriteStatus::CannotCreate, IoError::fromCode(static_cast<int>(temporary.error()))};
    // The index is at most 52,000 bytes, far below what one call can write.
    const auto size = static_cast<DWORD>(contents.size());
    DWORD written = 0;
    if (!WriteFile(temporary.handle(), contents.data(), size, &written, nullptr))
        return failed(GetLastError());
    if (written != size)
        return WriteResult{WriteStatus::Failed, IoError::fromCode(DiskFullCode)};
    if (!FlushFileBuffers(temporary.handle()))
        return failed(GetLastError());
    if (!temporary.close())
        return failed(GetLastError());
    // The index goes only into the folder that was read.
    if (const int moved = placeError())
        return WriteResult{WriteStatus::Failed, IoError::fromCode(moved)};
    const WriteResult moved = moveIntoPlace(temporary.path(), path, replace);
    if (moved.status == WriteStatus::Written)
        temporary.keep();
    return moved;
}

WriteResult Win32OpenFolder::moveIntoPlace(const std::wstring& temporary, const std::wstring& target,
                                           Replace replace) const
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails on an index that another program has
    // written since the caller looked, which is left as it is.
    const DWORD how = MOVEFILE_WRITE_THROUGH | (replace == Replace::Yes ? MOVEFILE_REPLACE_EXISTING : 0);
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(temporary.c_str(), target.c_str(), how))
            return WriteResult{};
        const DWORD error = GetLastError();
        if (replace == Replace::No && (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS))
            return WriteResult{WriteStatus::Exists, {}};
        if (!mayPassSoon(error) || attempt == Win32FileSystem::ReplaceAttempts)
            return failed(error);
        fs_.waitBeforeTry(attempt + 1);
    }
}

} // namespace brimsel::platform
