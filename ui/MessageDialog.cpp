#include "MessageDialog.h"

#include "FormFont.h"
#include "ModalRun.h"
#include "ScreenCentre.h"
#include "WindowStates.h"
#include "forms/MessageDialogLayout.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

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

// Qt lays windows out in pixels at 96 dpi and scales them itself.
constexpr unsigned LayoutDpi = 96;

} // namespace

int captionWidth(const QString& caption)
{
    // Title bars draw their caption bold, in a font often larger than a dialog's text.
    QFont font = QApplication::font();
    font.setBold(true);
    if (QFontInfo(font).pixelSize() < forms::TitleFontPixels)
        font.setPixelSize(forms::TitleFontPixels);
    return forms::captionClientWidth(QFontMetrics(font).horizontalAdvance(caption), LayoutDpi);
}

CentredMessageBox::CentredMessageBox(QWidget* owner) : QMessageBox(owner)
{
    setFont(formFont());
    refuseWindowStates(*this, DialogRefusedStates);
    setTextFormat(Qt::PlainText);
    // Every message box of the program holds up the whole program, not just its owner.
    setWindowModality(Qt::ApplicationModal);
}

void CentredMessageBox::showEvent(QShowEvent* event)
{
    // QMessageBox settles its size only here, so it can be widened and centred only afterwards.
    QMessageBox::showEvent(event);
    widenForCaption();
    fitToScreen();
    centreOnScreen(*this);
}

void CentredMessageBox::widenForCaption()
{
    // QMessageBox sizes itself from its layout each time it shows or its text changes, and only
    // guesses at the title bar; a text label wider by what is missing keeps the room for the
    // caption in every later sizing too.
    const int missing = captionWidth(windowTitle()) - width();
    auto* const label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (missing <= 0 || !label)
        return;
    label->setMinimumWidth(label->width() + missing);
    setFixedWidth(width() + missing);
}

void CentredMessageBox::fitToScreen()
{
    // QMessageBox wraps its text at a width of its own choosing and grows as tall as the text
    // needs: a report of many long names of several words each would reach below the screen,
    // its buttons out of reach. Such a text scrolls in the height the screen leaves it, and
    // takes the focus by Tab so that the keys scroll it too.
    auto* const label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* const grid = qobject_cast<QGridLayout*>(layout());
    if (!label || !grid || !screen())
        return;
    const int titleBar = frameGeometry().height() - height();
    const int excess = height() + titleBar - screen()->availableGeometry().height();
    if (excess <= 0)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
    const QSize text = label->size();
    grid->removeWidget(label);
    auto* const scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::StrongFocus);
    scroller->setWidgetResizable(true);
    scroller->setWidget(label);
    const int scrollBar = scroller->verticalScrollBar()->sizeHint().width();
    // However small the screen, a few lines of the text stay in sight.
    const int shown = std::max(text.height() - excess, 3 * label->fontMetrics().lineSpacing());
    scroller->setFixedSize(text.width() + scrollBar, shown);
    grid->addWidget(scroller, row, column, rowSpan, columnSpan);
    setFixedSize(width() + scrollBar, height() - (text.height() - shown));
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
