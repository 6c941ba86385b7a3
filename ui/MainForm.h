#pragma once

#include "controls/HyperLabel.h"
#include "forms/ShownPath.h"
#include "index/IndexBuildCommand.h"
#include "ui/FolderDialogState.h"
#include "ui/SelectDirForm.h"

#include <QWidget>

#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMimeData;

namespace brimsel::platform {
class AnsiCodec;
class FileSystem;
} // namespace brimsel::platform

namespace brimsel::ui {

class TSpeedButton;

/// The main window: the destination folder, the title check box and the title, and the buttons
/// that build the index, open the folder dialog and the About dialog, and end the program.
/// It keeps no state beyond its controls; the index command reads them each time it runs.
class TMainForm : public QWidget {
    Q_OBJECT

public:
    /// The About dialogs it opens open their links with `openLink`.
    TMainForm(platform::FileSystem& fileSystem, const platform::AnsiCodec& codec,
              controls::LinkOpener openLink = controls::openWithDesktop);
    ~TMainForm() override;

    // The controls, in creation order, which also decides the order of the access keys.
    TSpeedButton* SpeedButtonEsci;
    QLabel* Label1;
    TSpeedButton* SpeedButton1;
    TSpeedButton* InfoSpeedButton;
    TSpeedButton* SpeedButton2;
    QLineEdit* DirEdit;
    QLineEdit* TitleEdit;
    QCheckBox* TitleCheckBox;

    /// The index command, whose album table lives as long as the window.
    const IndexBuildCommand& command() const { return command_; }

    /// The inputs of the index command, as the controls hold them now. The destination is the
    /// folder on disk that DirEdit names: the one a dialog handed back while the field still
    /// shows it, otherwise the path as typed, found on disk name by name.
    BuildRequest buildRequest() const;

    /// Puts a folder handed back by the folder dialog into DirEdit, replacing what it held.
    void setDestination(forms::ShownPath folder);
    /// Puts the folder `path` given from outside (the command line, a drop) into DirEdit, its
    /// bytes kept as they are.
    void setGivenDestination(const std::string& path);
    /// What a folder dialog is given to hand its folder back to this window (setDestination).
    FolderHandBack folderHandBack();

    /// What the program's folder dialogs share, for as long as the window lives.
    FolderDialogState& folderDialogs() { return folderDialogs_; }

public slots:
    void SpeedButtonEsciClick();
    void SpeedButton1Click();
    void InfoSpeedButtonClick();
    void SpeedButton2Click();
    void TitleCheckBoxClick();

protected:
    void showEvent(QShowEvent* event) override;
    // A folder dropped anywhere on the window, the folder field included, fills the field.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    /// The folder a drop of `data` gives; nothing for what is no local folder or file.
    std::optional<std::string> droppedFolder(const QMimeData* data) const;

    platform::FileSystem& fileSystem_;
    const platform::AnsiCodec& codec_;
    IndexBuildCommand command_;
    FolderDialogState folderDialogs_;
    controls::LinkOpener openLink_;
    forms::ShownPath destination_;
    bool centred_ = false;
};

} // namespace brimsel::ui
