#pragma once

#include "index/CommandFrontEnd.h"

#include <QMessageBox>

namespace brimsel::ui {

/// A modal message box that shows itself centred on the screen rather than on its owner, as the
/// program's message dialogs and error report do. Plain text only.
class CentredMessageBox : public QMessageBox {
    Q_OBJECT

public:
    explicit CentredMessageBox(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
};

/// The standard message dialog: `text` with the caption and icon of `kind` ("Error", "Warning",
/// "Information") and the buttons "OK", or "&Yes" (the default) and "&No" (also Esc and the
/// close box). Returns the button chosen.
MessageAnswer showMessageDialog(QWidget* owner, const QString& text, MessageKind kind, MessageButtons buttons);

} // namespace brimsel::ui
