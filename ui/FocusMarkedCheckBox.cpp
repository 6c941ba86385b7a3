/*
 * Lets QCheckBox paint itself completely, then draws the focus mark over the result while
 * showsFocusMark reports that it is due.
 */
#include "FocusMarkedCheckBox.h"

#include "controls/FocusMark.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace brimsel::ui {

FocusMarkedCheckBox::FocusMarkedCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent)
{
}

void FocusMarkedCheckBox::paintEvent(QPaintEvent* event)
{
    QCheckBox::paintEvent(event);
    if (!controls::showsFocusMark(*this))
        return;
    QStyleOptionButton shown;
    // Copies the box's present caption and state into the option, from which the style works out
    // the focus rectangle.
    initStyleOption(&shown);
    QPainter painter(this);
    // Drawn on its parent's background, around the caption where the style puts its own mark.
    const QWidget* const under = parentWidget() ? parentWidget() : this;
    // The parent's own role is looked up because it need not be Window: TMainForm fills its
    // background with Button.
    controls::drawFocusMark(painter, style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &shown, this),
                            under->palette().color(under->backgroundRole()), palette().color(QPalette::WindowText),
                            palette().color(QPalette::Window));
}

} // namespace brimsel::ui
