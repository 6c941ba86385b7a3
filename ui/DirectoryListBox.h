#pragma once

#include "forms/FolderNavigation.h"

#include <QListWidget>

#include <string>

namespace brimsel::platform {
class AnsiCodec;
}

namespace brimsel::ui {

/// The folder list: draws the lines of the folder dialog's moves (forms::FolderNavigation), the
/// chain of folders from the root down to the folder shown, that folder, and its subfolders;
/// names that are not UTF-8 show decoded from the player's code page. A double-click or Enter
/// opens the highlighted line; a single click only highlights. A move makes the new folder the
/// process's current directory; one the system refuses changes nothing and shows the standard
/// error report.
class TDirectoryListBox : public QListWidget {
    Q_OBJECT

public:
    /// Draws `navigation`'s lines as they are now and moves it; the navigation outlives the list.
    TDirectoryListBox(forms::FolderNavigation& navigation, const platform::AnsiCodec& codec, QWidget* parent);

    const forms::FolderNavigation& navigation() const { return navigation_; }

    /// The folder shown, in the form of the process's current directory, as the window shows it.
    QString directory() const;
    /// The same, as the file layer gives it.
    const std::string& path() const { return navigation_.directory(); }

    /// The highlighted line: the folder shown after each move. It is also the current line while
    /// the list has the focus; no line is current while it has not.
    int highlightedRow() const;
    /// Opens the highlighted line, as a double-click or Enter does.
    void openHighlighted();
    /// Moves to the folder last shown on volume `index` of the navigation's, or its root: what
    /// choosing that volume in the linked drive selector does.
    void chooseVolume(int index);

signals:
    /// A move reached another folder.
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void highlight(int row);
    void setCurrentQuietly(const QModelIndex& index);
    void showLines();
    void afterMove(const forms::FolderNavigation::Move& move);

    forms::FolderNavigation& navigation_;
    const platform::AnsiCodec& codec_;
};

} // namespace brimsel::ui
