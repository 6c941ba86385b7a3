/*
 * A 5 ms timer looks for the active modal window, records how it looks and queues the next
 * scripted step for it. The record is taken before the answer, so it shows the window as the code
 * under test opened it. Recording and answering both run inside that window's own event loop.
 * closeLeftoverModals() works without the timer or a script, so it can clear up after a test that
 * stopped early.
 */
#include "ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace brimsel::test {
namespace {

SeenModal describe(QWidget& modal)
{
    SeenModal seen;
    seen.className = QString::fromLatin1(modal.metaObject()->className());
    seen.caption = modal.windowTitle();
    const QPoint centre = modal.screen()->availableGeometry().center();
    seen.offsetFromScreenCentre = modal.frameGeometry().center() - centre;
    seen.frameSize = modal.frameGeometry().size();
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        seen.text = box->text();
        seen.icon = box->icon();
        // A message box can hold buttons that are not among its answers; buttonRole() gives
        // InvalidRole for those.
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
            if (box->buttonRole(button) != QMessageBox::InvalidRole)
                seen.buttons.push_back(button->text());
        if (QPushButton* button = box->defaultButton())
            seen.defaultButton = button->text();
        if (QAbstractButton* button = box->escapeButton())
            seen.escapeButton = button->text();
    }
    return seen;
}

} // namespace

ModalAnswerer::ModalAnswerer(std::vector<Step> steps) : steps_(std::move(steps))
{
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer_.start(5);
}

ModalAnswerer::~ModalAnswerer()
{
    timer_.stop();
}

void ModalAnswerer::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    // A window stays the active modal one until its loop has ended; answer it only once, and
    // only once it is on screen.
    if (!modal || modal == answered_ || !modal->isVisible())
        return;
    // Being a QPointer, this turns null once the window is destroyed, so a later window at the
    // same address still gets its answer.
    answered_ = modal;
    seen_.push_back(describe(*modal));
    // Answered from the event loop rather than from this timer, which stays blocked while its
    // own slot runs: an answer that opens another modal window needs the timer to answer that.
    QMetaObject::invokeMethod(
        this,
        [this, target = QPointer<QWidget>(modal)] {
            if (target)
                answer(*target);
        },
        Qt::QueuedConnection);
}

void ModalAnswerer::answer(QWidget& modal)
{
    if (next_ >= steps_.size()) {
        ++unexpected_;
        modal.close();
        // A window may ignore close(); done() ends a dialog's loop regardless.
        if (auto* dialog = qobject_cast<QDialog*>(&modal))
            dialog->done(QDialog::Rejected);
        return;
    }
    // The index moves on before the step runs, because a step that opens another modal window
    // needs the following one.
    const Step& step = steps_[next_++];
    if (step.action) {
        step.action(modal);
    } else if (step.button == QLatin1String("<Esc>")) {
        QTest::keyClick(&modal, Qt::Key_Escape);
    } else if (step.button == QLatin1String("<Close>")) {
        modal.close();
    } else {
        for (QAbstractButton* button : modal.findChildren<QAbstractButton*>())
            if (button->text() == step.button) {
                button->click();
                return;
            }
        ++unexpected_;
        modal.close();
    }
}

void closeLeftoverModals()
{
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
        QCoreApplication::processEvents();
        // A window that refuses to go would otherwise keep this loop running for ever.
        if (QApplication::activeModalWidget() == modal)
            break;
    }
}

} // namespace brimsel::test
