#pragma once

#include "forms/FolderNavigation.h"
#include "forms/ShownPath.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;

namespace brimsel::ui {

class TButton;
class TDirectoryListBox;
class TDriveComboBox;
class FolderDialogState;

/// Takes the folder a folder dialog hands back as it is destroyed: the text it shows, with the
/// path on disk that text stands for.
using FolderHandBack = std::function<void(forms::ShownPath folder)>;

/// The destination folder dialog: a drive selector and a folder list that move the process's
/// current directory, and a read-only field with the folder shown. It has no caption and asks for
/// no title-bar buttons; "&OK" closes it, and so does a window manager's close, which counts as
/// "&OK". While it is destroyed it hands the folder it shows back, however it was closed.
///
/// It makes its controls, and reads the volumes and folders, when it is first shown: one that
/// is never shown, such as the one start-up keeps, has none.
class TSelectDirForm : public QDialog {
    Q_OBJECT

public:
    /// Opens at the folder a new dialog opens at; `state`'s file layer tells and moves the
    /// process's current directory and lists its folders, and `state` keeps what every dialog of
    /// the program shares. `handBack` takes the folder when the dialog is destroyed.
    TSelectDirForm(FolderDialogState& state, FolderHandBack handBack, QWidget* owner = nullptr);
    ~TSelectDirForm() override;

    // The controls, in creation order; none until the dialog is first shown.
    TButton* SDButtonOK = nullptr;
    TDriveComboBox* DriveComboBox = nullptr;
    TDirectoryListBox* DirectoryListBox = nullptr;
    QLineEdit* DirEdit = nullptr;
    QLabel* StaticText1 = nullptr;

    void setVisible(bool visible) override;

public slots:
    void DirectoryListBoxChange();
    void FormCreate();
    void FormDestroy();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    // Sets the text of the dialog's DirEdit, kept here until the field is made.
    void setDirEditText(const QString& text);

    const platform::AnsiCodec& codec_;
    forms::FolderNavigation navigation_;
    FolderHandBack handBack_;
    QString dirEditText_;
};

} // namespace brimsel::ui
