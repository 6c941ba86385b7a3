#pragma once

// The destination folder dialog, built from the folder dialog's table: the folder shown, the
// folder list and the drive selector, and "&OK". It moves the process's current directory as
// the list moves, and when it is destroyed it writes the folder it shows into the main
// window's destination field.
#include "FormWindow.h"
#include "forms/FolderNavigation.h"
#include "win/controls/DirectoryListBox.h"
#include "win/controls/DriveComboBox.h"

#include <string>

namespace brimsel::platform {
class FileSystem;
}

namespace brimsel::win {

class SelectDirForm final : public FormWindow {
public:
    /// Makes the dialog, hidden, to be owned by `owner`, at the folder a new dialog opens at,
    /// and runs its create handler. Its window and controls are made when it is first shown,
    /// and only then does it read the drives and the folder listing: an instance that is never
    /// shown costs no window. `handBackTo` is the field that its destruction writes the folder
    /// into.
    SelectDirForm(platform::FileSystem& fileSystem, forms::LastFolders& lastFolders, HWND owner, HWND handBackTo);
    /// Destroys the dialog, which writes its folder into the field.
    ~SelectDirForm() override;

    /// Shows the dialog centred on the screen, with its owner disabled, and returns when
    /// "&OK" closes it; the dialog is hidden again, not destroyed. Throws std::runtime_error
    /// when the system refuses its window or a control.
    void showModal();

protected:
    bool onCommand(int id, int code, HWND control) override;
    void placeControl(std::size_t index, const RECT& place) override;
    void afterLayOut() override;
    /// A close from outside (the window manager, Alt+F4) counts as "&OK".
    bool onClose() override;
    void onDestroy() override;

private:
    void createWindow();
    void load();
    void runModalLoop();

    /// Sets the text of the dialog's DirEdit, and of its control once that exists.
    void setDirEditText(const std::string& text);

    /// Shows the outcome of a move: the list and the selector as the navigation holds them,
    /// the handler that follows a change, or the standard error report for a failure.
    void afterMove(const forms::FolderNavigation::Move& move);
    void openHighlighted();
    void driveChosen();

    void FormCreate();
    void DirectoryListBoxChange();
    void FormDestroy();
    void SDButtonOKClick();

    forms::FolderNavigation navigation_;
    HWND owner_;
    HWND handBackTo_;
    DirectoryListBox list_;
    DriveComboBox drives_;
    /// What the dialog's DirEdit holds, kept here as well, so that the create and destroy
    /// handlers work alike whether or not the dialog was ever shown.
    std::string dirEditText_;
    bool closing_ = false;
    bool formDestroyed_ = false;
};

} // namespace brimsel::win
