#include "Win32FileSystem.h"

#include "Paths.h"
#include "Win32Handles.h"
#include "Win32OpenFolder.h"
#include "Win32Text.h"

#include <algorithm>
#include <limits>

namespace brimsel::platform {
namespace {

// The first entry matching `pattern`, without the short alternative names the listing never
// uses; an invalid handle (and the system's last error) when there is none.
FindHandle findFirst(const std::wstring& pattern, WIN32_FIND_DATAW& data)
{
    return FindHandle(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                       FIND_FIRST_EX_LARGE_FETCH));
}

// The system delivers the first entry together with the search handle; it is held back until
// the first call of next().
class Win32Listing final : public FolderListing {
public:
    Win32Listing(FindHandle find, const WIN32_FIND_DATAW& first, AttributeSet requested, EntrySieve sieve)
        : find_(std::move(find)), data_(first), requested_(requested), sieve_(std::move(sieve))
    {
    }

    bool next(DirEntry& entry) override
    {
        while (pending_ || FindNextFileW(find_.get(), &data_)) {
            pending_ = false;
            const AttributeSet attributes = data_.dwFileAttributes;
            if (!deliveredFor(attributes, requested_))
                continue;
            std::string name = narrowName(data_.cFileName);
            // The system gives every entry's attributes with its name: none is unknown.
            const EntryNeed need = sieve_ ? sieve_(name, entryKindOf(attributes)) : EntryNeed::Decisive;
            if (need == EntryNeed::None)
                continue;
            entry.name = std::move(name);
            entry.attributes = attributes;
            entry.need = need;
            entry.attributesKnown = true;
            return true;
        }
        // The end of the folder, or a failure of the disk that broke the listing off.
        if (const DWORD error = GetLastError(); error != ERROR_NO_MORE_FILES)
            error_ = static_cast<int>(error);
        return false;
    }

    int error() const override { return error_; }

private:
    FindHandle find_;
    WIN32_FIND_DATAW data_;
    AttributeSet requested_;
    EntrySieve sieve_;
    bool pending_ = true;
    int error_ = 0;
};

} // namespace

Win32FileSystem::Win32FileSystem() : Win32FileSystem([](int attempt) { Sleep(FirstRetryWaitMs << (attempt - 2)); })
{
}

Win32FileSystem::Win32FileSystem(RetryWait wait) : wait_(std::move(wait))
{
}

std::string Win32FileSystem::join(std::string_view folder, std::string_view name) const
{
    // "X:" becomes "X:\…", that drive's root, as the drive's root is what a drive letter
    // with a colon names here.
    return joinPath(folder, name, PathStyle::Windows);
}

ListingStart Win32FileSystem::list(std::string_view folder, AttributeSet requested, const EntrySieve& sieve) const
{
    WIN32_FIND_DATAW first;
    FindHandle find = findFirst(wideName(join(folder, "*.*")), first);
    if (!find)
        return ListingStart{nullptr, static_cast<int>(GetLastError())};
    return ListingStart{std::make_unique<Win32Listing>(std::move(find), first, requested, sieve), 0};
}

bool Win32FileSystem::isFolder(std::string_view path) const
{
    const DWORD attributes = GetFileAttributesW(wideName(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::unique_ptr<OpenFolder> Win32FileSystem::openFolder(std::string_view path)
{
    return openWin32Folder(*this, path);
}

std::int64_t freeSpaceAt(std::string_view path)
{
    // Any folder of a volume names it, relative ones and shares included; a share's root must
    // end with a separator, and "X:" alone stands for that drive's root here.
    std::wstring folder = wideName(path);
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/')
        folder += L'\\';
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(folder.c_str(), &available, nullptr, nullptr))
        return -1;
    constexpr auto most = static_cast<ULONGLONG>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(available.QuadPart < most ? available.QuadPart : most);
}

Existence Win32FileSystem::fileExists(std::string_view path) const
{
    WIN32_FIND_DATAW data;
    const FindHandle find = findFirst(wideName(path), data);
    if (!find) {
        const int error = static_cast<int>(GetLastError());
        // Nothing of that name (or no such folder on the way): absent. Anything else leaves it
        // unknown.
        if (classifyListingError(error) == ListingError::Gone)
            return {};
        return Existence{false, IoError::fromCode(error)};
    }
    return Existence{(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0, std::nullopt};
}

ReadResult Win32FileSystem::readFile(std::string_view path, std::size_t limit, FollowLink follow) const
{
    const auto failed = [] {
        return ReadResult{ReadStatus::Failed, {}, 0, IoError::fromCode(static_cast<int>(GetLastError()))};
    };
    const std::wstring name = wideName(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return ReadResult{ReadStatus::NotAFile, {}, 0, {}};
    const bool link = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    if (link && follow == FollowLink::No)
        return ReadResult{ReadStatus::NotAFile, {}, 0, {}};
    // Read and write sharing, so that the file can be read while another program has it open.
    const FileHandle file(
        CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | (follow == FollowLink::No ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr));
    if (!file)
        return failed();
    // A pipe or a device is no file to be read.
    if (GetFileType(file.get()) != FILE_TYPE_DISK)
        return ReadResult{ReadStatus::NotAFile, {}, 0, {}};
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size))
        return failed();

    ReadResult result;
    result.size = static_cast<std::uint64_t>(size.QuadPart);
    result.bytes.resize(limit);
    std::size_t filled = 0;
    while (filled < limit) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(limit - filled, 1u << 20));
        DWORD got = 0;
        if (!ReadFile(file.get(), result.bytes.data() + filled, wanted, &got, nullptr))
            return failed();
        if (got == 0)
            break;
        filled += got;
    }
    result.bytes.resize(filled);
    return result;
}

std::string Win32FileSystem::currentDirectory() const
{
    const DWORD needed = GetCurrentDirectoryW(0, nullptr);
    if (needed == 0)
        return {};
    std::wstring path(needed, L'\0');
    const DWORD length = GetCurrentDirectoryW(needed, path.data());
    if (length == 0 || length >= needed)
        return {};
    path.resize(length);
    return narrowName(path);
}

std::optional<IoError> Win32FileSystem::changeDirectory(std::string_view path)
{
    if (!SetCurrentDirectoryW(wideName(path).c_str()))
        return IoError::fromCode(static_cast<int>(GetLastError()));
    return std::nullopt;
}

} // namespace brimsel::platform
