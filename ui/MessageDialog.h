#pragma once

#include "index/CommandFrontEnd.h"

#include <QMessageBox>

namespace brimsel::ui {

/// The width a window needs for `caption` to show whole in a window manager's title bar: the
/// caption in bold, as title bars draw it, beside the window's icon and the minimize, maximize
/// and close buttons, which some window managers draw whatever the window asks for.
int captionWidth(const QString& caption);

/// A modal message box that shows itself centred on the screen rather than on its owner, as the
/// program's message dialogs and error report do, in the windows' font, and wide enough for its
/// caption, and no taller than the screen: a text that would be scrolls. Plain text only; no
/// minimizing, maximizing or filling the screen.
class CentredMessageBox : public QMessageBox {
    Q_OBJECT

public:
    explicit CentredMessageBox(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void widenForCaption();
    void fitToScreen();
};

/// The standard message dialog: `text` with the caption and icon of `kind` ("Error", "Warning",
/// "Information") and the buttons "OK", or "&Yes" (the default) and "&No" (also Esc and the
/// close box). Returns the button chosen.
MessageAnswer showMessageDialog(QWidget* owner, const QString& text, MessageKind kind, MessageButtons buttons);

} // namespace brimsel::ui
