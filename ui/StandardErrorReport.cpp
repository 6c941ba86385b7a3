/*
 * Turns an exception from a handler into a modal message box, and keeps the title that captions
 * it. runHandler() passes the exception's text to showStandardErrorReport(), and returns to its
 * caller once the box is closed.
 */
#include "StandardErrorReport.h"

#include "MessageDialog.h"
#include "ModalRun.h"
#include "index/ErrorReport.h"

#include <QApplication>

#include <exception>

namespace brimsel::ui {

QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

void setApplicationTitle(const QString& title)
{
    QCoreApplication::setApplicationName(title);
}

void showStandardErrorReport(const QString& message)
{
    const std::string text = standardErrorReportText(message.toStdString());
    // The active window becomes the owner; with none active, the box has no owner.
    CentredMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(applicationTitle());
    box.setIcon(QMessageBox::Critical);
    box.setText(QString::fromStdString(text));
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    runModal(box);
}

void runHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        showStandardErrorReport(QString::fromUtf8(error.what()));
    }
}

} // namespace brimsel::ui
