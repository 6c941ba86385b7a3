// brimsel: the window that builds ALBUMS.INF, on the system's own controls.
#include "ErrorReportBox.h"
#include "MainWindow.h"
#include "platform/AnsiCodec.h"
#include "platform/NativeFileSystem.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <optional>
#include <string>

namespace {

int runMessageLoop(brimsel::win::MainWindow& window)
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.handleAccessKey(message))
            continue;
        // Tab, the arrow keys and the space bar move between and act on the controls, as in a
        // dialog.
        if (window.handle() && IsDialogMessageW(window.handle(), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int showCommand)
{
    // The manifest asks for version 6 of the common controls; this loads them.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);

    try {
        std::string error;
        const std::optional<brimsel::platform::AnsiCodec> codec = brimsel::platform::AnsiCodec::open(error);
        // Without the conversion no name could be stored: the program ends before its window.
        if (!codec) {
            brimsel::win::showStandardErrorReport(nullptr, error);
            return 1;
        }
        brimsel::platform::NativeFileSystem fileSystem;
        brimsel::win::MainWindow window(fileSystem, *codec);
        window.show(showCommand);
        return runMessageLoop(window);
    } catch (const std::exception& error) {
        brimsel::win::showStandardErrorReport(nullptr, error.what());
        return 1;
    }
}
