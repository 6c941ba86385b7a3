#pragma once

#include <QString>

namespace brimsel::ui {

/// Names `widget` (its object name is the name tests and the forms refer to) and puts it at its
/// place in its window, in pixels at 96 dots per inch.
template <class Widget>
Widget* place(Widget* widget, const char* name, int left, int top, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

} // namespace brimsel::ui
