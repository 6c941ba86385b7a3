#pragma once

#include "platform/NativeFileSystem.h"

#include <QListWidget>

namespace brimsel::ui {

/// The folder list: the chain of folders from the root down to the folder it shows, that folder,
/// and its subfolders (hidden and system folders left out), sorted by name without regard to
/// case. A double-click or Enter opens the highlighted folder; a single click only highlights.
/// Every move makes the new folder the process's current directory, where it stays.
class TDirectoryListBox : public QListWidget {
    Q_OBJECT

public:
    /// Starts at the process's current directory. Its folders are read when it is first shown.
    explicit TDirectoryListBox(QWidget* parent);

    /// The folder shown, in the form of the process's current directory.
    const QString& directory() const { return directory_; }

    /// Moves to `path`, which may be relative to the folder shown. Raises changed() when the
    /// folder shown is then another one. Throws IoFailure when the system refuses the move;
    /// nothing changes then.
    void openFolder(const QString& path);

    /// Opens the highlighted item, as a double-click or Enter does.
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
    void addItem(const QString& text, const QString& path, int level, const QPixmap& icon);
    QStringList subfolders() const;

    platform::NativeFileSystem fileSystem_;
    QString directory_;
    bool filled_ = false;
};

} // namespace brimsel::ui
