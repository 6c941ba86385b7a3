#include "XWindowIcon.h"

#include "DriverSupport.h"
#include "platform/Win32Handles.h"

#include <windows.h>

#include <sstream>
#include <string>
#include <utility>

namespace driver {
namespace {

// The one line the host's xprop answers `arguments` with, or nothing when it cannot be run.
// Wine does not follow a host program: the process handle it gives cannot be waited on, and a
// pipe does not reach the program. So xprop writes into a file, read once its line is whole and
// stays so.
std::string runXprop(const std::wstring& arguments)
{
    wchar_t xprop[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"BRIMSEL_XPROP", xprop, MAX_PATH) == 0)
        return {};
    wchar_t folder[MAX_PATH] = {};
    wchar_t file[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"xpr", 0, file);
    {
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        const brimsel::platform::FileHandle out(
            CreateFileW(file, GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr));
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = out.get();
        startup.hStdError = out.get();
        PROCESS_INFORMATION info{};
        std::wstring commandLine = L"\"" + std::wstring(xprop) + L"\" " + arguments;
        if (!out
            || !CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                               &info))
            return {};
        if (info.hProcess)
            CloseHandle(info.hProcess);
        if (info.hThread)
            CloseHandle(info.hThread);
    }
    std::string output;
    std::string before;
    pollUntil(
        [&] {
            bool exists = false;
            before = std::exchange(output, readFile(file, exists));
            return !output.empty() && output.back() == '\n' && output == before;
        },
        StepLimitMs);
    DeleteFileW(file);
    return output;
}

} // namespace

XIcon xWindowIcon(const std::wstring& caption)
{
    // "_NET_WM_ICON 32, 32, pixel, ..., 16, 16, pixel, ...": each picture its width, its height
    // and its pixels.
    std::string output = runXprop(L"-name \"" + caption + L"\" -notype -f _NET_WM_ICON 32c \" $0+\" _NET_WM_ICON");
    for (char& character : output)
        if (character == ',')
            character = ' ';
    std::istringstream words(output);
    std::string name;
    words >> name;
    std::vector<unsigned long long> values;
    for (unsigned long long value = 0; words >> value;)
        values.push_back(value);
    XIcon largest;
    for (std::size_t at = 0; at + 2 <= values.size();) {
        const auto width = static_cast<std::size_t>(values[at]);
        const auto height = static_cast<std::size_t>(values[at + 1]);
        const std::size_t end = at + 2 + width * height;
        if (width == 0 || end > values.size())
            break;
        if (width == height && static_cast<int>(width) > largest.size)
            largest = XIcon{static_cast<int>(width),
                            std::vector<std::uint32_t>(values.begin() + static_cast<std::ptrdiff_t>(at + 2),
                                                       values.begin() + static_cast<std::ptrdiff_t>(end))};
        at = end;
    }
    return largest;
}

} // namespace driver
