#pragma once

#include "platform/FileSystem.h"
#include "ui/FolderDialogState.h"

#include <QListWidget>

#include <optional>
#include <string>

namespace brimsel::ui {

/// The folder list: the chain of folders from the root down to the folder it shows, that folder,
/// and its subfolders (hidden and system folders left out), sorted by name without regard to
/// case. A double-click or Enter opens the highlighted folder; a single click only highlights.
/// Every move makes the new folder the process's current directory, where it stays.
class TDirectoryListBox : public QListWidget {
    Q_OBJECT

public:
    /// Starts at the process's current directory, which the state's file layer tells and moves;
    /// where that vanished, at the nearest folder above it that still exists. Its folders are
    /// read when it is first shown.
    TDirectoryListBox(FolderDialogState& state, QWidget* parent);

    /// The file layer that it moves and lists through.
    platform::FileSystem& fileSystem() const { return state_.fileSystem(); }

    /// The folder shown, in the form of the process's current directory, as the window shows
    /// it: names that are not UTF-8 decoded from the player's code page.
    QString directory() const;
    /// The same, as the file layer gives it.
    const std::string& path() const { return directory_; }

    /// Moves to `path`, which may be relative to the folder shown. Raises changed() when the
    /// folder shown is then another one. Returns the error when the system refuses the move;
    /// nothing changes then.
    std::optional<platform::IoError> openFolder(const std::string& path);

    /// Opens the highlighted item, as a double-click or Enter does; a move that fails is shown
    /// in the standard error report.
    void openHighlighted();

signals:
    /// A move reached another folder.
    void changed();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fill();
    void addItem(const QString& text, const std::string& path, int level, const QPixmap& icon);

    FolderDialogState& state_;
    std::string directory_;
    bool filled_ = false;
};

} // namespace brimsel::ui
