#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace brimsel::platform {
class AnsiCodec;
}

namespace brimsel::ui {

class TButton;
class TDirectoryListBox;
class TDriveComboBox;
class FolderDialogState;

/// The destination folder dialog: a drive selector and a folder list that move the process's
/// current directory, and a read-only field with the folder shown. It has no caption and asks for
/// no title-bar buttons; "&OK" closes it, and so does a window manager's close, which counts as
/// "&OK". While it is destroyed it writes the folder it shows into the main window's DirEdit,
/// however it was closed.
class TSelectDirForm : public QDialog {
    Q_OBJECT

public:
    /// `state`'s file layer tells and moves the process's current directory and lists its
    /// folders; `state` keeps what every dialog of the program shares.
    explicit TSelectDirForm(FolderDialogState& state, QWidget* owner = nullptr);
    ~TSelectDirForm() override;

    // The controls, in creation order.
    TButton* SDButtonOK;
    TDriveComboBox* DriveComboBox;
    TDirectoryListBox* DirectoryListBox;
    QLineEdit* DirEdit;
    QLabel* StaticText1;

public slots:
    void DirectoryListBoxChange();
    void FormCreate();
    void FormDestroy();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const platform::AnsiCodec& codec_;
};

} // namespace brimsel::ui
