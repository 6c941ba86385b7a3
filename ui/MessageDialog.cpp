#include "MessageDialog.h"

#include "ModalRun.h"
#include "ScreenCentre.h"

#include <QPushButton>

namespace brimsel::ui {
namespace {

QString captionOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return QStringLiteral("Error");
    case MessageKind::Warning: return QStringLiteral("Warning");
    case MessageKind::Information: break;
    }
    return QStringLiteral("Information");
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Information: break;
    }
    return QMessageBox::Information;
}

} // namespace

CentredMessageBox::CentredMessageBox(QWidget* owner) : QMessageBox(owner)
{
    setTextFormat(Qt::PlainText);
    // Every message box of the program holds up the whole program, not just its owner.
    setWindowModality(Qt::ApplicationModal);
}

void CentredMessageBox::showEvent(QShowEvent* event)
{
    // QMessageBox settles its size only here, so it can be centred only afterwards.
    QMessageBox::showEvent(event);
    centreOnScreen(*this);
}

MessageAnswer showMessageDialog(QWidget* owner, const QString& text, MessageKind kind, MessageButtons buttons)
{
    CentredMessageBox box(owner);
    box.setWindowTitle(captionOf(kind));
    box.setIcon(iconOf(kind));
    box.setText(text);
    if (buttons == MessageButtons::Ok) {
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        runModal(box);
        return MessageAnswer::Ok;
    }
    QPushButton* const yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* const no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Esc and the close box choose this button.
    box.setEscapeButton(no);
    runModal(box);
    return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace brimsel::ui
