/*
 * Makes a uniquely named folder for a test, fills it on request and clears it away again through
 * the wide Win32 calls. The constructor claims the folder, mkdir and write place entries with
 * operator/, and the destructor hands the folder to removeTree. Listing and removal share
 * entriesOf, which collects a folder's entries before either acts on them. A folder that cannot be
 * claimed or a file that cannot be opened for writing throws, while reading, listing and removal
 * end quietly.
 */
#include "Win32TempFolder.h"

#include "platform/Win32Handles.h"
#include "platform/Win32Text.h"

#include <algorithm>
#include <stdexcept>
#include <vector>
#include <windows.h>

namespace brimsel::test {
namespace {

std::vector<WIN32_FIND_DATAW> entriesOf(const std::wstring& folder)
{
    std::vector<WIN32_FIND_DATAW> entries;
    WIN32_FIND_DATAW data;
    const platform::FindHandle find(FindFirstFileW((folder + L"\\*").c_str(), &data));
    if (!find)
        return entries;
    do {
        const std::wstring_view name = data.cFileName;
        if (name != L"." && name != L"..")
            entries.push_back(data);
    } while (FindNextFileW(find.get(), &data));
    return entries;
}

} // namespace

Win32TempFolder::Win32TempFolder()
{
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    // GetTempPathW returns 0 on failure and the needed size when the buffer is too small, so only
    // 1 to MAX_PATH means a usable path. That path ends in a backslash, so the name is appended
    // directly.
    if (length == 0 || length > MAX_PATH)
        throw std::runtime_error("no temporary folder");
    // The process id and tick count only choose where to start. CreateDirectoryW refuses a name in
    // use, which moves on to the next number; another error ends the search.
    for (unsigned number = GetCurrentProcessId() * 31u + GetTickCount();; ++number) {
        path_ = std::wstring(temp) + L"brimsel-test-" + std::to_wstring(number);
        if (CreateDirectoryW(path_.c_str(), nullptr))
            return;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            throw std::runtime_error("cannot make a temporary folder");
    }
}

Win32TempFolder::~Win32TempFolder()
{
    removeTree(path_);
}

std::string Win32TempFolder::path() const
{
    return platform::narrowName(path_);
}

std::wstring Win32TempFolder::operator/(std::wstring_view relative) const
{
    return path_ + L"\\" + std::wstring(relative);
}

std::wstring Win32TempFolder::mkdir(std::wstring_view relative, unsigned long attributes) const
{
    const std::wstring path = *this / relative;
    // Each pass makes the path up to the next backslash, and the last one, at npos, the whole
    // path: "a\b" makes a, then a\b. A parent that already exists fails its call, which does no
    // harm.
    for (std::size_t slash = path_.size() + 1; slash != std::wstring::npos;) {
        slash = path.find(L'\\', slash + 1);
        CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
    }
    if (attributes != 0)
        SetFileAttributesW(path.c_str(), attributes);
    return path;
}

std::wstring Win32TempFolder::write(std::wstring_view relative, std::string_view contents,
                                    unsigned long attributes) const
{
    // The parent folder must exist already, since CreateFileW makes none.
    const std::wstring path = *this / relative;
    const platform::FileHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        throw std::runtime_error("cannot write a test file");
    DWORD written = 0;
    WriteFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr);
    if (attributes != 0)
        SetFileAttributesW(path.c_str(), attributes);
    return path;
}

void removeTree(const std::wstring& path)
{
    // A read-only entry cannot be removed until it is made normal.
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        DeleteFileW(path.c_str());
        return;
    }
    // A link to a folder is removed without being listed, because going into it would delete what
    // it leads to.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        for (const WIN32_FIND_DATAW& entry : entriesOf(path))
            removeTree(path + L"\\" + entry.cFileName);
    RemoveDirectoryW(path.c_str());
}

std::string readWholeFile(const std::wstring& path)
{
    // Sharing all three kinds of access lets a test read a file that other code still holds open.
    const platform::FileHandle file(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    std::string contents;
    if (!file)
        return contents;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr) && read > 0)
        contents.append(buffer, read);
    return contents;
}

std::string namesIn(const std::wstring& folder)
{
    std::vector<std::string> names;
    for (const WIN32_FIND_DATAW& entry : entriesOf(folder))
        names.push_back(platform::narrowName(entry.cFileName));
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : " ") + name;
    return joined;
}

} // namespace brimsel::test
