#pragma once

// The main window "Brimsel v1.1", built from the main form's table: the title check box and
// field, the destination folder and the buttons that build the index and end the program.
#include "FormWindow.h"
#include "HyperLabel.h"
#include "PaintedControls.h"
#include "Window.h"
#include "forms/DriveSelector.h"
#include "forms/FolderList.h"
#include "forms/LastFolders.h"
#include "forms/NearestFolder.h"
#include "forms/FormControl.h"
#include "forms/XpmPicture.h"
#include "index/IndexBuildCommand.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace brimsel::platform {
class AnsiCodec;
class FileSystem;
} // namespace brimsel::platform

namespace brimsel::win {

class SelectDirForm;

class MainWindow final : public Window {
public:
    /// Makes the window, hidden, owned by `owner` (the application's window), at its size for
    /// the dpi of the monitor it starts on and centred on that monitor; the About dialogs it
    /// opens hand their links to `openLink`. Throws std::runtime_error when the system refuses
    /// it.
    MainWindow(platform::FileSystem& fileSystem, const platform::AnsiCodec& codec, HWND owner, LinkOpener openLink);
    ~MainWindow() override;

    /// Shows the window as the program was asked to start and gives the first field the focus.
    void show(int showCommand);

    /// Acts on `message` when it is an access key of the form, as the classic desktop does:
    /// Alt with the key anywhere, or the key alone while the focus is on a control that takes
    /// no typed characters. True when the message was used up.
    bool handleAccessKey(const MSG& message);

    /// A new folder dialog, hidden, owned by this window, that hands its folder back into the
    /// destination field when it is destroyed.
    std::unique_ptr<SelectDirForm> createSelectDirForm();

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool onCommand(int id, int code, HWND control) override;
    void onDpiChanged(unsigned dpi, const RECT& suggested) override;
    /// The close box, Alt+F4 and the system menu's Close end the program, as "&Esci" does.
    void onClose() override;
    void onDestroy() override;

private:
    void createControls();
    void orderForTabbing();
    void layOut();
    void paint();

    HWND control(std::string_view name) const { return controls_.named(name); }

    /// Runs the click handler of the control `name`; false for a control that has none.
    bool click(std::string_view name);
    BuildRequest buildRequest() const;
    void SpeedButtonEsciClick();
    void InfoSpeedButtonClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void TitleCheckBoxClick();
    /// Keeps the title field within the title's length, as the forms count it.
    void keepTitleWithinLimit();

    const forms::Form& form_;
    platform::FileSystem& fileSystem_;
    const platform::AnsiCodec& codec_;
    /// Where each volume and any folder dialog was last left, for all the program's dialogs.
    forms::LastFolders lastFolders_;
    IndexBuildCommand command_;
    LinkOpener openLink_;
    /// The windowed controls: the fields and the check box.
    FormControls controls_;
    /// The label and the speed buttons, painted on the window.
    PaintedControls painted_;
    unsigned dpi_ = 96;
    FormFonts fonts_;
    FocusKeeper focus_;
    bool fittingTitle_ = false;
};

} // namespace brimsel::win
