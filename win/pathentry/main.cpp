// brimsel-pathentry.exe: puts the installed folder on a PATH of the registry, or takes it off
// again, for the installer and its uninstaller (packaging/windows/NSIS.template.in):
//   brimsel-pathentry.exe add|remove user|machine FOLDER
// "user" is HKCU\Environment, "machine" the system's Session Manager\Environment. Exit codes:
// 0 changed (and every window told with WM_SETTINGCHANGE "Environment"), 3 nothing to change
// (add: a PATH entry names the folder already; remove: no entry is FOLDER), 1 failed with the
// value as it was, 2 wrong usage.
//
// A program of ours rather than the installer's own registry calls: NSIS holds every string in
// NSIS_MAX_STRLEN characters (1024 in Debian's build), so a PATH longer than that would be read
// as nothing or cut, and written back so. Here the value is read whole at any length, one
// entry is added at its end or taken out, and everything else (its type, REG_EXPAND_SZ or
// REG_SZ, every other character, its closing NUL or the lack of one) is written back as it was.
#include "PathList.h"

#include <windows.h>

#include <optional>
#include <string>

namespace {

constexpr int exitChanged = 0;
constexpr int exitFailed = 1;
constexpr int exitUsage = 2;
constexpr int exitUnchanged = 3;

constexpr const wchar_t* valueName = L"Path";

class RegistryKey {
public:
    RegistryKey() = default;
    ~RegistryKey()
    {
        if (handle_ != nullptr) {
            RegCloseKey(handle_);
        }
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    HKEY* receive() { return &handle_; }
    HKEY get() const { return handle_; }

private:
    HKEY handle_ = nullptr;
};

// The Path value as stored: absent, or its type and its text, with or without a closing NUL.
struct PathValue {
    bool exists = false;
    DWORD type = REG_EXPAND_SZ;
    std::wstring text;
    bool terminated = true;
};

// The value, or nothing where it cannot be read or is no string that may be changed safely (a
// type other than REG_SZ and REG_EXPAND_SZ, an odd size, a NUL inside it).
std::optional<PathValue> readPath(HKEY key)
{
    for (;;) {
        DWORD type = 0;
        DWORD size = 0;
        LSTATUS status = RegQueryValueExW(key, valueName, nullptr, &type, nullptr, &size);
        if (status == ERROR_FILE_NOT_FOUND) {
            return PathValue{};
        }
        if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || size % sizeof(wchar_t) != 0) {
            return std::nullopt;
        }
        std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
        DWORD read = size;
        status = RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &read);
        if (status == ERROR_MORE_DATA) {
            continue; // it grew meanwhile
        }
        if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || read % sizeof(wchar_t) != 0) {
            return std::nullopt;
        }
        data.resize(read / sizeof(wchar_t));
        PathValue value;
        value.exists = true;
        value.type = type;
        value.terminated = !data.empty() && data.back() == L'\0';
        if (value.terminated) {
            data.pop_back();
        }
        if (data.find(L'\0') != std::wstring::npos) {
            return std::nullopt;
        }
        value.text = std::move(data);
        return value;
    }
}

bool writePath(HKEY key, const PathValue& value)
{
    if (value.text.empty()) {
        // Nothing left but what was added to a PATH that had nothing: the value goes, as it was
        // before the folder was added.
        const LSTATUS status = RegDeleteValueW(key, valueName);
        return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
    }
    std::wstring data = value.text;
    if (value.terminated) {
        data.push_back(L'\0');
    }
    const auto bytes = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    return RegSetValueExW(key, valueName, 0, value.type, reinterpret_cast<const BYTE*>(data.data()), bytes)
        == ERROR_SUCCESS;
}

// A folder as Windows would search it: without quotes, its variables expanded (REG_EXPAND_SZ
// only), made absolute and without a trailing backslash; empty for an entry that names none.
std::wstring searchedFolder(std::wstring entry, bool expand)
{
    if (entry.size() >= 2 && entry.front() == L'"' && entry.back() == L'"') {
        entry = entry.substr(1, entry.size() - 2);
    }
    if (expand && entry.find(L'%') != std::wstring::npos) {
        const DWORD needed = ExpandEnvironmentStringsW(entry.c_str(), nullptr, 0);
        if (needed == 0) {
            return {};
        }
        std::wstring expanded(needed, L'\0');
        if (ExpandEnvironmentStringsW(entry.c_str(), expanded.data(), needed) != needed) {
            return {};
        }
        expanded.resize(needed - 1);
        entry = std::move(expanded);
    }
    if (entry.empty()) {
        return {};
    }
    const DWORD needed = GetFullPathNameW(entry.c_str(), 0, nullptr, nullptr);
    if (needed == 0) {
        return {};
    }
    std::wstring full(needed, L'\0');
    const DWORD written = GetFullPathNameW(entry.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed) {
        return {};
    }
    full.resize(written);
    while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) {
        full.pop_back();
    }
    return full;
}

bool sameFolder(const std::wstring& a, const std::wstring& b)
{
    return !a.empty()
        && CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE)
        == CSTR_EQUAL;
}

// Every top-level window learns that the environment changed, so that Explorer gives the new
// PATH to the programs it starts from now on; one that does not answer is not waited for long.
void announceChange()
{
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"Environment"), SMTO_ABORTIFHUNG,
                        5000, &result);
}

bool openEnvironment(bool machine, RegistryKey& key)
{
    if (machine) {
        return RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment", 0,
                             KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_WOW64_64KEY, key.receive())
            == ERROR_SUCCESS;
    }
    return RegCreateKeyExW(HKEY_CURRENT_USER, L"Environment", 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, key.receive(), nullptr)
        == ERROR_SUCCESS;
}

// Writes the changed value and reads it back: only what is stored counts as done.
int store(HKEY key, const PathValue& changed)
{
    if (!writePath(key, changed)) {
        return exitFailed;
    }
    const std::optional<PathValue> stored = readPath(key);
    const bool same = changed.text.empty() ? stored && !stored->exists
                                           : stored && stored->exists && stored->type == changed.type
            && stored->text == changed.text && stored->terminated == changed.terminated;
    if (!same) {
        return exitFailed;
    }
    announceChange();
    return exitChanged;
}

int add(HKEY key, const std::wstring& folder)
{
    const std::optional<PathValue> value = readPath(key);
    if (!value) {
        return exitFailed;
    }
    const std::wstring wanted = searchedFolder(folder, false);
    if (wanted.empty()) {
        return exitUsage;
    }
    const bool expand = value->type == REG_EXPAND_SZ;
    if (pathentry::contains(value->text, [&](const std::wstring& entry) {
            return sameFolder(searchedFolder(entry, expand), wanted);
        })) {
        return exitUnchanged;
    }
    PathValue changed = *value;
    changed.text = pathentry::withEntry(value->text, folder);
    return store(key, changed);
}

int remove(HKEY key, const std::wstring& folder)
{
    const std::optional<PathValue> value = readPath(key);
    if (!value) {
        return exitFailed;
    }
    if (!value->exists) {
        return exitUnchanged;
    }
    const std::optional<std::wstring> text = pathentry::withoutEntry(value->text, folder);
    if (!text) {
        return exitUnchanged;
    }
    PathValue changed = *value;
    changed.text = *text;
    return store(key, changed);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4) {
        return exitUsage;
    }
    const std::wstring action = argv[1];
    const std::wstring scope = argv[2];
    const std::wstring folder = argv[3];
    if ((action != L"add" && action != L"remove") || (scope != L"user" && scope != L"machine") || folder.empty()
        || folder.find(L';') != std::wstring::npos) {
        return exitUsage;
    }
    RegistryKey key;
    if (!openEnvironment(scope == L"machine", key)) {
        return exitFailed;
    }
    return action == L"add" ? add(key.get(), folder) : remove(key.get(), folder);
}
