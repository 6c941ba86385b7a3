/*
 * Runs a dialog and then reactivates a window remembered beforehand.
 */
#include "ModalRun.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace brimsel::ui {

int runModal(QDialog& dialog)
{
    // QPointer turns null if the window is destroyed while the dialog runs.
    QPointer<QWidget> previous = QApplication::activeWindow();
    if (!previous && dialog.parentWidget())
        previous = dialog.parentWidget()->window();
    const int result = dialog.exec();
    if (previous && previous->isVisible())
        previous->activateWindow();
    return result;
}

} // namespace brimsel::ui
