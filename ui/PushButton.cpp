/*
 * Paints a focus mark over the ordinary button face, and gives one kind of button its own Enter
 * handling.
 */
#include "PushButton.h"

#include "controls/FocusMark.h"

#include <QKeyEvent>
#include <QPainter>

namespace brimsel::ui {

FocusMarkedButton::FocusMarkedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
}

void FocusMarkedButton::paintEvent(QPaintEvent* event)
{
    // The face is painted first, as it would otherwise cover the mark.
    QPushButton::paintEvent(event);
    if (!controls::showsFocusMark(*this))
        return;
    QPainter painter(this);
    const QPalette& colours = palette();
    controls::drawFocusMark(painter, rect().adjusted(4, 4, -4, -4), colours.color(QPalette::Button),
                            colours.color(QPalette::ButtonText), colours.color(QPalette::Button));
}

TButton::TButton(const QString& name, const QString& caption, QWidget* parent) : FocusMarkedButton(caption, parent)
{
    setObjectName(name);
    setAutoDefault(false);
    setDefault(false);
    // The base constructor has already taken a shortcut from an "&" in the caption; a later
    // setText() would take one again.
    setShortcut(QKeySequence());
}

void TButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        // Handled here, the key does not go on to a dialog, which would press its default button.
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace brimsel::ui
