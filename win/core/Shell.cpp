#include "Shell.h"

namespace brimsel::win {
namespace {

// The shell's function `name`, or null. Loaded once, the shell stays loaded to the end of the
// process, as a library the program were linked with would: what it started for a call (an
// opened link's helpers) may still run.
FARPROC shellFunction(const char* name)
{
    HMODULE shell = GetModuleHandleW(L"shell32.dll");
    if (!shell)
        shell = LoadLibraryW(L"shell32.dll");
    return shell ? GetProcAddress(shell, name) : nullptr;
}

// `function` as the type it has, which GetProcAddress cannot know.
template <typename Function>
Function* as(FARPROC function)
{
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(function));
}

} // namespace

HINSTANCE shellExecute(HWND window, const wchar_t* operation, const wchar_t* file, const wchar_t* parameters,
                       const wchar_t* directory, int showCommand)
{
    const auto call = as<decltype(ShellExecuteW)>(shellFunction("ShellExecuteW"));
    if (!call)
        return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(SE_ERR_DLLNOTFOUND));
    return call(window, operation, file, parameters, directory, showCommand);
}

HRESULT shellStockIcon(SHSTOCKICONID icon, UINT flags, SHSTOCKICONINFO* info)
{
    const auto call = as<decltype(SHGetStockIconInfo)>(shellFunction("SHGetStockIconInfo"));
    return call ? call(icon, flags, info) : E_NOTIMPL;
}

std::vector<std::wstring> splitCommandLine(const wchar_t* commandLine)
{
    const auto split = as<decltype(CommandLineToArgvW)>(shellFunction("CommandLineToArgvW"));
    int count = 0;
    wchar_t** arguments = split ? split(commandLine, &count) : nullptr;
    if (!arguments)
        return {};
    std::vector<std::wstring> result(arguments, arguments + count);
    LocalFree(arguments);
    return result;
}

std::vector<std::wstring> droppedPaths(HDROP drop)
{
    const auto query = as<decltype(DragQueryFileW)>(shellFunction("DragQueryFileW"));
    const auto finish = as<decltype(DragFinish)>(shellFunction("DragFinish"));
    std::vector<std::wstring> paths;
    const UINT count = query ? query(drop, 0xFFFFFFFF, nullptr, 0) : 0;
    for (UINT index = 0; index < count; ++index) {
        std::wstring path(static_cast<std::size_t>(query(drop, index, nullptr, 0)) + 1, L'\0');
        path.resize(query(drop, index, path.data(), static_cast<UINT>(path.size())));
        paths.push_back(std::move(path));
    }
    if (finish)
        finish(drop);
    return paths;
}

} // namespace brimsel::win
