// brimsel: the window that builds ALBUMS.INF, on the system's own controls.
#include "Application.h"
#include "ProgramArguments.h"
#include "forms/GivenFolder.h"
#include "platform/AnsiCodec.h"
#include "platform/NativeFileSystem.h"
#include "win/controls/HyperLabel.h"
#include "win/core/ErrorReporter.h"
#include "win/forms/AboutWindow.h"
#include "win/forms/ErrorReportBox.h"
#include "win/forms/MainWindow.h"
#include "win/forms/SelectDirForm.h"

#include <windows.h>

#include <commctrl.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace {

int runProgram(const brimsel::platform::AnsiCodec& codec, const wchar_t* arguments, int showCommand)
{
    using namespace brimsel::win;
    brimsel::platform::NativeFileSystem fileSystem;
    // The application's window carries the title the taskbar shows; the windows below are
    // destroyed with it, once the message loop has ended, the last created first.
    const std::wstring title = applicationTitle();
    Application application(title.c_str());
    MainWindow& window =
        application.createForm<MainWindow>(fileSystem, codec, application.handle(), LinkOpener(openWithShell));
    // A folder given on the command line, as a file manager gives it: nothing is built yet.
    if (const std::optional<std::string> folder =
            brimsel::forms::startingDestination(fileSystem, programArguments(arguments)))
        window.setGivenDestination(*folder);
    // One About dialog made at start-up and never shown: the button opens a new one each time.
    // Never shown, it never makes its window.
    application.createForm<TAboutForm>(LinkOpener(openWithShell));
    // One folder dialog made at start-up and never shown, which makes no window either. Its
    // create handler takes the working directory; destroyed first, just before the main window,
    // it writes that folder into DirEdit, unseen.
    application.adopt(window.createSelectDirForm());

    application.showOnTaskbar();
    window.show(showCommand);
    return application.run([&window](const MSG& message) {
        if (window.handleAccessKey(message) || window.handleFieldKey(message))
            return true;
        // Tab, the arrow keys and the space bar move between and act on the controls, as in a
        // dialog.
        return window.handle() && IsDialogMessageW(window.handle(), const_cast<MSG*>(&message)) != FALSE;
    });
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR arguments, int showCommand)
{
    // The manifest asks for version 6 of the common controls; this loads them.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);

    // Whatever escapes a handler is shown as the standard error report.
    brimsel::win::installErrorReporter(&brimsel::win::showStandardErrorReport);
    try {
        std::string error;
        const std::optional<brimsel::platform::AnsiCodec> codec = brimsel::platform::AnsiCodec::open(error);
        // Without the conversion no name could be stored: the program ends before its window.
        if (!codec) {
            brimsel::win::showStandardErrorReport(nullptr, error);
            return 1;
        }
        return runProgram(*codec, arguments, showCommand);
    } catch (const std::exception& error) {
        brimsel::win::showStandardErrorReport(nullptr, error.what());
        return 1;
    }
}
