// TempDir on Windows: attributes, which only the wide API sets, and listing and removal through
// it, so that long paths ("\\?\"), lone surrogates and read-only entries come and go like any
// other.
#include "TempDir.h"

#include "platform/Win32Handles.h"
#include "platform/Win32Text.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <vector>
#include <windows.h>

namespace fs = std::filesystem;

namespace brimsel::test {
namespace {

// The entries are copied out before the caller acts, so removeWide does not delete from a folder
// while its search is still running. A search that cannot start gives an empty list.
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

void setAttributes(const std::string& path, Attributes attributes)
{
    // Zero bits skip the call, which keeps whatever attributes the system gave the new entry.
    if (attributes.bits != 0 && !SetFileAttributesW(platform::wideName(path).c_str(), attributes.bits))
        throw std::runtime_error("cannot set the attributes of a test entry");
}

// Works depth first, since RemoveDirectoryW takes only an empty folder. Failed calls are passed
// over, and a path that does not exist ends at the attribute query.
void removeWide(const std::wstring& path)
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
    // A folder that is a reparse point, such as a junction, is not entered; only the link itself
    // goes.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        for (const WIN32_FIND_DATAW& entry : entriesOf(path))
            removeWide(path + L"\\" + entry.cFileName);
    RemoveDirectoryW(path.c_str());
}

} // namespace

std::string TempDir::mkdir(std::string_view relative, Attributes attributes) const
{
    const std::string path = *this / relative;
    // Folders that exist already are accepted, so this also serves to give an existing folder new
    // attributes.
    fs::create_directories(nativePath(path));
    setAttributes(path, attributes);
    return path;
}

std::string TempDir::write(std::string_view relative, std::string_view contents, Attributes attributes) const
{
    const std::string path = *this / relative;
    const fs::path native = nativePath(path);
    fs::create_directories(native.parent_path());
    std::ofstream file(native, std::ios::binary);
    file << contents;
    // Closing flushes the last bytes, so the one check below covers opening, writing and closing.
    // It also comes before the attributes, which may make the file read-only.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write a test file");
    setAttributes(path, attributes);
    return path;
}

std::wstring TempDir::wide(std::string_view relative) const
{
    // Joining an empty name would leave a separator at the end of the path, so the folder itself
    // is a case of its own.
    return platform::wideName(relative.empty() ? path_ : *this / relative);
}

std::string mkdirHidden(const TempDir& dir, std::string_view relative)
{
    return dir.mkdir(relative, {FILE_ATTRIBUTE_HIDDEN});
}

std::string listNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const WIN32_FIND_DATAW& entry : entriesOf(platform::wideName(folder)))
        names.push_back(platform::narrowName(entry.cFileName));
    // The search promises no order, so sorting makes the joined names comparable with a fixed
    // string.
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : " ") + name;
    return joined;
}

void removeTree(const std::string& path)
{
    removeWide(platform::wideName(path));
}

} // namespace brimsel::test
