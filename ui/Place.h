#pragma once

// Puts a window's controls where its form table has them.
#include "FormFont.h"
#include "forms/FormControl.h"

#include <QString>
#include <QWidget>

#include <algorithm>
#include <string_view>
#include <vector>

namespace brimsel::ui {

/// A text of the form tables (UTF-8) for Qt.
inline QString fromTable(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// Names `widget` after `control` (its object name is the name tests and the forms refer to),
/// gives it the control's weight and enabled state and puts it at its place in its parent, in
/// pixels at 96 dots per inch. An auto-sized control is sized to its text as it is now, so the
/// text and font come first; it keeps the left edge it was laid out with, or the right edge
/// when its text is right-aligned.
template <class Widget>
Widget* place(Widget* widget, const forms::Control& control)
{
    widget->setObjectName(fromTable(control.name));
    if (control.bold)
        widget->setFont(formFont(QFont::Bold));
    if (!control.enabled)
        widget->setEnabled(false);
    const forms::Rect& bounds = control.bounds;
    if (!control.autoSize) {
        widget->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
        return widget;
    }
    widget->adjustSize();
    const bool keepsRight = control.alignment == forms::Alignment::Right;
    widget->move(keepsRight ? bounds.right() - widget->width() : bounds.left, bounds.top);
    return widget;
}

/// The widget made for `control` in `window`: the child of `window`, or of the panel the control
/// lies on, named after it; null when there is none.
inline QWidget* controlWidget(QWidget& window, const forms::Control& control)
{
    QWidget* const parent = control.parent.empty()
        ? &window
        : window.findChild<QWidget*>(fromTable(control.parent), Qt::FindDirectChildrenOnly);
    return parent ? parent->findChild<QWidget*>(fromTable(control.name), Qt::FindDirectChildrenOnly) : nullptr;
}

/// Gives `window`'s controls the focus behaviour of `form`: the tab stops in the table's tab
/// order, and the other windowed controls that can hold the focus only when clicked. Panels and
/// static texts never hold it.
inline void applyTabOrder(QWidget& window, const forms::Form& form)
{
    std::vector<const forms::Control*> windowed;
    for (const forms::Control& control : form.controls)
        if (control.tabOrder)
            windowed.push_back(&control);
    std::sort(windowed.begin(), windowed.end(),
              [](const forms::Control* a, const forms::Control* b) { return *a->tabOrder < *b->tabOrder; });
    QWidget* previous = nullptr;
    for (const forms::Control* control : windowed) {
        QWidget* const widget = window.findChild<QWidget*>(fromTable(control->name));
        if (!widget)
            continue;
        if (control->tabStop) {
            widget->setFocusPolicy(Qt::StrongFocus);
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        } else if (control->kind != forms::ControlKind::Panel && control->kind != forms::ControlKind::StaticText) {
            widget->setFocusPolicy(Qt::ClickFocus);
        }
    }
}

} // namespace brimsel::ui
