#pragma once

#include "controls/HyperLabel.h"
#include "platform/AnsiCodec.h"
#include "platform/NativeFileSystem.h"

#include <QIcon>

#include <memory>
#include <string>
#include <vector>

namespace brimsel::ui {
class TAboutForm;
class TMainForm;
class TSelectDirForm;
} // namespace brimsel::ui

namespace brimsel::app {

/// The program icon as its windows carry it, drawn at 16, 32 and 48 pixels.
QIcon programIcon();

/// The program's windows, from start-up to exit. Made after the QApplication, it gives the
/// application its title and icon, then creates the main window, a hidden About dialog and a
/// hidden folder dialog, in that order; it destroys them the other way round, so the hidden
/// folder dialog still hands its folder to the main window on the way out.
class Program {
public:
    /// `codec` converts names and the title to the index's code page. `arguments` are the
    /// program's own (Qt's taken out): the first names the folder the window starts with.
    explicit Program(platform::AnsiCodec codec, const std::vector<std::string>& arguments = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Shows the main window and runs the event loop until the main window closes.
    int run();

    ui::TMainForm& mainForm() const { return *mainForm_; }
    ui::TAboutForm& aboutForm() const { return *aboutForm_; }
    ui::TSelectDirForm& selectDirForm() const { return *selectDirForm_; }

private:
    platform::NativeFileSystem fileSystem_;
    platform::AnsiCodec codec_;
    // What opens the About dialogs' links: the desktop.
    controls::LinkOpener openLink_ = controls::openWithDesktop;
    std::unique_ptr<ui::TMainForm> mainForm_;
    std::unique_ptr<ui::TAboutForm> aboutForm_;
    std::unique_ptr<ui::TSelectDirForm> selectDirForm_;
};

} // namespace brimsel::app
