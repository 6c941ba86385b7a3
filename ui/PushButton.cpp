#include "PushButton.h"

#include <QKeyEvent>

namespace brimsel::ui {

TButton::TButton(const QString& name, const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setObjectName(name);
    setAutoDefault(false);
    setDefault(false);
    setShortcut(QKeySequence());
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace brimsel::ui
