#pragma once

// The calls the window makes into the shell, found in shell32 the first time one of them is
// made. Under Wine, loading the shell with the program (and the libraries it brings) is a
// noticeable part of the start-up, while the window needs it only when a link is opened, the
// folder dialog's drive selector is first filled, the program is started with arguments or
// something is dropped on it.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace brimsel::win {

/// ShellExecuteW; a value of 32 or less (SE_ERR_DLLNOTFOUND when the shell cannot be loaded)
/// says it failed.
HINSTANCE shellExecute(HWND window, const wchar_t* operation, const wchar_t* file, const wchar_t* parameters,
                       const wchar_t* directory, int showCommand);

/// SHGetStockIconInfo; E_NOTIMPL when the shell cannot be loaded or lacks it.
HRESULT shellStockIcon(SHSTOCKICONID icon, UINT flags, SHSTOCKICONINFO* info);

/// The arguments of `commandLine` as CommandLineToArgvW splits them, the program's name first;
/// none when the shell cannot be loaded.
std::vector<std::wstring> splitCommandLine(const wchar_t* commandLine);

/// The paths that the drop `drop` lists (DragQueryFileW), after which the drop is released
/// (DragFinish); none when the shell cannot be loaded.
std::vector<std::wstring> droppedPaths(HDROP drop);

} // namespace brimsel::win
