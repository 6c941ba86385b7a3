#pragma once

// The main window "Brimsel v1.1", built from the main form's table: the title check box and
// field, the destination folder and the buttons that build the index and end the program. Its
// label and speed buttons are painted on the window (PaintedControls.h).
#include "FormWindow.h"
#include "forms/LastFolders.h"
#include "index/IndexBuildCommand.h"
#include "win/controls/HyperLabel.h"
#include "win/controls/PaintedControls.h"
#include "win/controls/PaintedFormRows.h"
#include "win/controls/PaintedToolTips.h"

#include <windows.h>

#include <shellapi.h>

#include <memory>
#include <string>

namespace brimsel::platform {
class AnsiCodec;
class FileSystem;
} // namespace brimsel::platform

namespace brimsel::win {

class SelectDirForm;

class MainWindow final : public FormWindow {
public:
    /// Makes the window, hidden, owned by `owner` (the application's window), at its size for
    /// the dpi of the monitor it starts on and centred on that monitor; the About dialogs it
    /// opens hand their links to `openLink`. Throws std::runtime_error when the system refuses
    /// it.
    MainWindow(platform::FileSystem& fileSystem, const platform::AnsiCodec& codec, HWND owner, LinkOpener openLink);

    /// Shows the window as the program was asked to start and gives the first field the focus.
    void show(int showCommand);

    /// Puts `path`, a folder given from outside (on the command line, or dropped), into the
    /// destination field, as if typed: nothing is built until "&Esegui".
    void setGivenDestination(const std::string& path);

    /// A new folder dialog, hidden, owned by this window, that hands its folder back into the
    /// destination field when it is destroyed.
    std::unique_ptr<SelectDirForm> createSelectDirForm();

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool paints(std::size_t index) const override { return painted_.paints(index); }
    void afterLayOut() override;
    /// Its painted controls are its object's children (PaintedFormAccessible.h).
    ComPtr<AccessibleObject> makeAccessible() override;
    /// A tool's default action on a painted button clicks it.
    void onAccessibleAction(WPARAM child) override;
    /// The close box, Alt+F4 and the system menu's Close end the program, as "&Esci" does.
    bool onClose() override;
    /// However the window goes, the program ends with it.
    void onDestroy() override;

private:
    void paint();
    /// Files dropped on the window: the folder they give goes into the destination field; a drop
    /// that gives none changes nothing.
    void takeDrop(HDROP drop);

    BuildRequest buildRequest() const;
    void SpeedButtonEsciClick();
    void InfoSpeedButtonClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void TitleCheckBoxClick();
    /// Keeps the title field within the title's length, as the forms count it.
    void keepTitleWithinLimit();

    platform::FileSystem& fileSystem_;
    const platform::AnsiCodec& codec_;
    /// Where each volume and any folder dialog was last left, for all the program's dialogs.
    forms::LastFolders lastFolders_;
    IndexBuildCommand command_;
    LinkOpener openLink_;
    PaintedControls painted_;
    /// The rows as the window's accessible object reads them.
    PaintedFormRows rows_;
    PaintedToolTips toolTips_;
    bool fittingTitle_ = false;
};

} // namespace brimsel::win
