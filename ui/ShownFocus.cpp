#include "ShownFocus.h"

#include <QWidget>

namespace brimsel::ui {

void showFocusFromTheStart(QWidget& window)
{
    // What Qt sets on a window when Tab moves the focus; styles and the program's own controls
    // draw the focus only while it is set.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace brimsel::ui
