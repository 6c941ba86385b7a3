// Pointer events go through the window system layer, as a real pointer's do.
#define QTEST_QPA_MOUSE_HANDLING

#include "ui/AboutForm.h"
#include "FormTableRows.h"
#include "ModalAnswerer.h"
#include "OpenCodec.h"
#include "controls/HyperLabel.h"
#include "platform/AnsiCodec.h"
#include "platform/FakeFileSystem.h"
#include "ui/MainForm.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>

using brimsel::controls::THyperLabel;
using brimsel::test::ModalAnswerer;
using brimsel::ui::TAboutForm;
using brimsel::ui::TMainForm;

namespace {

// What a modal run returns when the test had to end the dialog itself.
constexpr int StillOpen = -1;

// The colour of the links at rest and of the upper copy of the title.
const QColor Navy(0, 0, 128);

// Shows `dialog` modally and runs `action` on it once it is up and active. Should the action
// leave it open, the dialog is ended with StillOpen, so that no test can hang on it. Returns
// the modal result.
int execWith(QDialog& dialog, const std::function<void(QDialog&)>& action)
{
    // The answerer has to be in place before exec(), which does not return until the dialog has
    // ended.
    const ModalAnswerer answerer({ModalAnswerer::Action([&dialog, &action](QWidget& modal) {
        // The action is skipped when another modal window comes up or the dialog does not become
        // active. The dialog is then still visible and ends with StillOpen, so the caller's check
        // of the result fails instead of the run hanging.
        if (&modal == &dialog && QTest::qWaitForWindowActive(&dialog))
            action(dialog);
        // An action that closed the dialog has hidden it, and its own result stands. StillOpen is
        // -1, which differs from both Rejected (0) and Accepted (1).
        if (modal.isVisible())
            static_cast<QDialog&>(modal).done(StillOpen);
    })});
    return dialog.exec();
}

// The search goes through all levels, so a label inside Panel1 is found from the form too. It
// gives null when no child has both the name and the type.
template <class Widget = QWidget>
Widget* child(const QWidget& parent, const char* name)
{
    return parent.findChild<Widget*>(QString::fromLatin1(name));
}

// Where the pointer rests on `widget`, in its window's coordinates.
QPoint centreInWindow(const QWidget& widget)
{
    // The mouse events are sent to the QWindow, so the point must be relative to the top-level
    // widget and not to the link.
    return widget.mapTo(widget.window(), widget.rect().center());
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data fills the table for its
// namesake, which then runs once for each row, and cleanup() runs after each of those runs.
class AboutFormTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void makesItsControlsWhenFirstShown();
    void window();
    void controls_data();
    void controls();
    void labelsShowTheirWholeText();
    void narrowsItsFontNoMoreThanTheLinesNeed();
    void raisedTitle();
    void links();
    void icon();
    void closing_data();
    void closing();
    void focusOnOk();
    void centredWhenShown();
    void linkOpensAndDialogStays();
    void eachShowingStartsWithRestingLinks();
};

void AboutFormTest::cleanup()
{
    // A failed check must not leave a modal dialog behind for the next test.
    brimsel::test::closeLeftoverModals();
}

void AboutFormTest::makesItsControlsWhenFirstShown()
{
    // Start-up makes a dialog that is never shown; it costs no controls and no fonts.
    TAboutForm form;
    QVERIFY(form.findChildren<QWidget*>().isEmpty());
    // A window without an icon of its own reports the application's icon, so equal cache keys mean
    // that none has been set yet.
    QVERIFY(form.windowIcon().cacheKey() == QApplication::windowIcon().cacheKey());

    form.show();
    QVERIFY(form.ButtonOk);
    // Eight labels and the two links.
    QCOMPARE(form.findChildren<QLabel*>().size(), 10);
    // The button has the focus from the first showing, so Return and Esc work without a click.
    QCOMPARE(form.focusWidget(), form.ButtonOk);
    QVERIFY(form.windowIcon().cacheKey() != QApplication::windowIcon().cacheKey());
}

void AboutFormTest::window()
{
    TAboutForm form;
    form.show();
    const brimsel::forms::Form& table = brimsel::forms::aboutForm();
    const QSize client(table.clientWidth, table.clientHeight);
    QCOMPARE(form.windowTitle(), QString::fromUtf8(table.caption.data(), int(table.caption.size())));
    // The size, the minimum and the maximum all equal the laid-out client area, which means the
    // user cannot resize the dialog.
    QCOMPARE(form.size(), client);
    QCOMPARE(form.minimumSize(), client);
    QCOMPARE(form.maximumSize(), client);

    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    QVERIFY(child<QPushButton>(form, "ButtonOk")->isDefault());
    QVERIFY(!child<QLabel>(form, "Label5")->text().isEmpty());
}

void AboutFormTest::controls_data()
{
    // Adds a row for each control in the form's table. The test below makes a new form for each
    // row, so one wrong control does not hide the others.
    brimsel::test::addControlRows(brimsel::forms::aboutForm());
}

void AboutFormTest::controls()
{
    QFETCH(QString, control);
    TAboutForm form;
    form.show();
    brimsel::test::compareWithRow(form, brimsel::forms::aboutForm(), control);
}

void AboutFormTest::labelsShowTheirWholeText()
{
    // With the stand-in fonts each line must still fit its label, and each label its place: the
    // dialog, or the frame that surrounds the last sentence.
    TAboutForm form;
    form.show();
    // One pixel comes off each side, so a label that touches the frame's outline fails.
    const QRect bevelInside = child<QFrame>(form, "Bevel1")->geometry().adjusted(1, 1, -1, -1);
    for (const char* name : {"Label5", "Label8", "Label9", "Label10", "HyperLabel1", "HyperLabel2"}) {
        const auto* label = child<QLabel>(form, name);
        // Measured with the label's own font, so any narrowing the dialog has applied is counted.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->width() >= needed, name);
        QVERIFY2(form.rect().contains(label->geometry()), name);
    }
    for (const char* name : {"Label9", "Label10", "HyperLabel2"})
        QVERIFY2(bevelInside.contains(child<QLabel>(form, name)->geometry()), name);
    // The mail link stands to the right of the credit line on the same row.
    QVERIFY(child<QLabel>(form, "Label5")->geometry().right() < child<QLabel>(form, "HyperLabel1")->x());
    // The web link ends the sentence that the second line begins.
    QVERIFY(child<QLabel>(form, "Label10")->geometry().right() < child<QLabel>(form, "HyperLabel2")->x());

    // These two labels are children of the panel. Their geometry is relative to it and is compared
    // with the panel's rect(), not with the form's.
    const auto* panel = child<QFrame>(form, "Panel1");
    for (const char* name : {"Label3", "Label4"}) {
        const auto* label = child<QLabel>(form, name);
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
        QVERIFY2(panel->rect().contains(label->geometry()), name);
    }
}

void AboutFormTest::narrowsItsFontNoMoreThanTheLinesNeed()
{
    TAboutForm form;
    form.show();
    // AnyStretch is 0 and stands for a font that was never narrowed, so it is read as 100 percent.
    const int stretch = form.font().stretch() == QFont::AnyStretch ? 100 : form.font().stretch();
    QVERIFY2(stretch >= 80 && stretch <= 100, qPrintable(QString::number(stretch)));
    // At full width nothing was narrowed, and there is nothing left to justify.
    if (stretch == 100)
        return;
    // One step wider, some line the dialog sizes to its text would pass the width laid out for it.
    QFont wider = form.font();
    // Proves that the chosen stretch is the largest that fits: with 92, for example, the lines are
    // measured again at 93, and at least one must be too wide.
    wider.setStretch(stretch + 1);
    const QFontMetrics metrics(wider);
    // The number beside each name is the width in pixels laid out for that line, not the width of
    // the label as shown.
    const QList<QPair<const char*, int>> lines{{"Label5", 182},  {"Label8", 291}, {"Label9", 314},
                                               {"Label10", 199}, {"Label3", 59},  {"Label4", 126}};
    bool overflows = false;
    for (const auto& [name, laidOut] : lines)
        overflows = overflows || metrics.horizontalAdvance(child<QLabel>(form, name)->text()) > laidOut;
    QVERIFY(overflows);
}

void AboutFormTest::raisedTitle()
{
    TAboutForm form;
    form.show();
    const auto* panel = child<QFrame>(form, "Panel1");
    // The raised look comes from the same title drawn twice, white below and navy above. Qt paints
    // siblings in the order of children(), so the later index checked further down is what puts
    // navy on top.
    const auto* white = child<QLabel>(form, "Label1");
    const auto* navy = child<QLabel>(form, "Label2");
    QCOMPARE(white->parentWidget(), panel);
    QCOMPARE(navy->parentWidget(), panel);

    for (const QLabel* title : {white, navy}) {
        const QFont font = title->font();
        QCOMPARE(font.pixelSize(), 21);
        QVERIFY(font.bold());
        QVERIFY(font.italic());
        // Either family will do, since which one is found depends on the fonts of the system.
        QVERIFY(QFontInfo(font).family().contains(QStringLiteral("Times New Roman"))
                || QFontInfo(font).family().contains(QStringLiteral("Liberation Serif")));
        QCOMPARE(title->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        // A filled background on the upper copy would cover the white one.
        QVERIFY(!title->autoFillBackground());
    }
    QCOMPARE(white->palette().color(white->foregroundRole()), QColor(255, 255, 255));
    QCOMPARE(navy->palette().color(navy->foregroundRole()), Navy);
    // The navy copy lies over the white one.
    QVERIFY(panel->children().indexOf(const_cast<QLabel*>(navy))
            > panel->children().indexOf(const_cast<QLabel*>(white)));
    // Both reach past the panel, which clips them.
    QVERIFY(white->geometry().right() > panel->rect().right());
}

void AboutFormTest::links()
{
    TAboutForm form;
    form.show();
    const auto* mail = child<THyperLabel>(form, "HyperLabel1");
    const auto* web = child<THyperLabel>(form, "HyperLabel2");
    // Checked first because every line below goes through these pointers.
    QVERIFY(mail && web);
    // The address is compared with the visible text, so a link cannot show one target and open
    // another.
    QCOMPARE(mail->url(), QStringLiteral("mailto:") + mail->text());
    QCOMPARE(web->url(), QStringLiteral("http://") + web->text());
    QVERIFY(mail->text().endsWith(QStringLiteral("@example.org")));
    QVERIFY(web->text().endsWith(QStringLiteral("example.org")));

    // The three colours are those at rest, under the pointer and while pressed. The tests that use
    // the mouse rely on the first and the last.
    for (const THyperLabel* link : {mail, web}) {
        QCOMPARE(link->fontColour(), Navy);
        QCOMPARE(link->hyperColour(), QColor(0, 0, 255));
        QCOMPARE(link->pressedColour(), QColor(255, 0, 0));
        QVERIFY(link->font().underline());
        // A link must match the plain text beside it, or the sentence would change size half-way.
        QCOMPARE(link->font().pixelSize(), child<QLabel>(form, "Label9")->font().pixelSize());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
}

void AboutFormTest::icon()
{
    TAboutForm form;
    form.show();
    const QIcon icon = form.windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    // An icon inherited from the application would pass the null check, so the key shows that this
    // one is the dialog's own.
    QVERIFY(icon.cacheKey() != QApplication::windowIcon().cacheKey());
}

void AboutFormTest::closing_data()
{
    // "how" picks the action in closing(). The key and modifiers count only in "key" rows, and the
    // other rows fill them with 0 and none.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("result");

    // A value streamed into a row must have exactly its column's type. The plain enumerator
    // Qt::NoModifier does not, hence this variable and the casts in the rows.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("Ok clicked") << "click" << 0 << none << int(QDialog::Accepted);
    QTest::newRow("Return") << "key" << int(Qt::Key_Return) << none << int(QDialog::Accepted);
    QTest::newRow("keypad Enter") << "key" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << int(QDialog::Accepted);
    // Esc gives Accepted here, where a plain QDialog would give Rejected.
    QTest::newRow("Esc") << "key" << int(Qt::Key_Escape) << none << int(QDialog::Accepted);
    QTest::newRow("Alt+O") << "key" << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::AltModifier)
                           << int(QDialog::Accepted);
    // The letter works without Alt because the focus is on a button, which takes no text.
    QTest::newRow("O alone on the focused button") << "key" << int(Qt::Key_O) << none << int(QDialog::Accepted);
    // The close box is the one way out that gives Rejected.
    QTest::newRow("close box") << "close" << 0 << none << int(QDialog::Rejected);
    // From here on the key must leave the dialog open. execWith then ends it, and StillOpen is the
    // expected result.
    QTest::newRow("Ctrl+Return does nothing")
        << "key" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << StillOpen;
    QTest::newRow("Shift+Return does nothing")
        << "key" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << StillOpen;
    QTest::newRow("Shift+Esc does nothing")
        << "key" << int(Qt::Key_Escape) << Qt::KeyboardModifiers(Qt::ShiftModifier) << StillOpen;
    QTest::newRow("another letter does nothing") << "key" << int(Qt::Key_X) << none << StillOpen;
}

void AboutFormTest::closing()
{
    QFETCH(QString, how);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, result);

    TAboutForm form;
    const int ended = execWith(form, [&](QDialog& dialog) {
        if (how == "click")
            QTest::mouseClick(child<QPushButton>(dialog, "ButtonOk"), Qt::LeftButton);
        else if (how == "close")
            dialog.close();
        else // to whatever has the focus, as the keyboard does
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(key), modifiers);
    });
    QCOMPARE(ended, result);
}

void AboutFormTest::focusOnOk()
{
    TAboutForm form;
    QWidget* focused = nullptr;
    // The focus is only noted here and checked after the run, because a failed QCOMPARE in the
    // lambda would leave just the lambda. If the dialog never becomes active, focused stays null
    // and the check fails.
    execWith(form, [&](QDialog&) { focused = QApplication::focusWidget(); });
    QCOMPARE(focused, child<QWidget>(form, "ButtonOk"));
    // Nothing else in the dialog takes the focus but the two links, which Tab reaches after it.
    const QStringList takeFocus{QStringLiteral("ButtonOk"), QStringLiteral("HyperLabel1"),
                                QStringLiteral("HyperLabel2")};
    // Covers the labels and frames as well, so a control added later that takes the focus fails
    // here until it is listed.
    for (const QWidget* widget : form.findChildren<QWidget*>())
        if (!takeFocus.contains(widget->objectName()))
            QVERIFY2(widget->focusPolicy() == Qt::NoFocus, qPrintable(widget->objectName()));
}

void AboutFormTest::centredWhenShown()
{
    TAboutForm form;
    // A corner position first, so that the dialog has to centre itself and cannot pass by starting
    // in the right place.
    form.move(0, 0);
    QRect shownAt;
    // Read while the dialog is up. The frame geometry includes the title bar, so it is the whole
    // window that must be centred.
    execWith(form, [&](QDialog& dialog) { shownAt = dialog.frameGeometry(); });
    const QRect screen = form.screen()->availableGeometry();
    // One pixel is allowed for rounding: on a screen 1280 wide starting at 0, a frame 401 wide may
    // start at 439 or 440, which puts its centre at 639 or 640 against the screen's 639.
    QVERIFY2(qAbs(shownAt.center().x() - screen.center().x()) <= 1
                 && qAbs(shownAt.center().y() - screen.center().y()) <= 1,
             qPrintable(QStringLiteral("%1,%2 on a screen centred at %3,%4")
                            .arg(shownAt.center().x())
                            .arg(shownAt.center().y())
                            .arg(screen.center().x())
                            .arg(screen.center().y())));
}

void AboutFormTest::linkOpensAndDialogStays()
{
    QStringList opened;
    bool openAfterLinks = false;

    // The form is given a function that records the address, so no browser or mail program starts.
    TAboutForm form([&opened](const QString& url) { opened << url; });
    const int ended = execWith(form, [&](QDialog& dialog) {
        QWindow* window = dialog.windowHandle();
        for (const char* name : {"HyperLabel1", "HyperLabel2"}) {
            const QPoint at = centreInWindow(*child<THyperLabel>(dialog, name));
            // The pointer goes to a corner first, so that the next move really enters the link
            // wherever the pointer was before.
            QTest::mouseMove(window, QPoint(1, 1));
            QTest::mouseMove(window, at);
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
        }
        // Visible is not enough: the dialog must also still be the active modal window after both
        // clicks.
        openAfterLinks = dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
        // Esc ends the run with Accepted, which the last check tells apart from a dialog that
        // execWith had to end.
        QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    });

    // Comparing the whole list shows that each link opened once, in the order of the clicks.
    QCOMPARE(opened,
             (QStringList{QStringLiteral("mailto:") + TAboutForm::MailAddress,
                          QStringLiteral("http://") + TAboutForm::WebAddress}));
    QVERIFY(openAfterLinks);
    QCOMPARE(ended, int(QDialog::Accepted));
}

void AboutFormTest::eachShowingStartsWithRestingLinks()
{
    brimsel::platform::FakeFileSystem fileSystem;
    const brimsel::platform::AnsiCodec codec = brimsel::test::openCodec();
    // The dialog is opened from a real main form here, with an opener that does nothing, because
    // the test is about what remains from one showing to the next.
    TMainForm mainForm(fileSystem, codec, [](const QString&) {});
    mainForm.show();
    QVERIFY(QTest::qWaitForWindowActive(&mainForm));

    // The first dialog goes while a button is held on the mail link, which shows red then; the
    // next one, opened with Alt+A, must show both links at rest again.
    QList<QColor> firstAtEnd;
    QList<QColor> secondAtStart;
    const auto linkColours = [](const QWidget& dialog) {
        return QList<QColor>{child<THyperLabel>(dialog, "HyperLabel1")->fontColour(),
                             child<THyperLabel>(dialog, "HyperLabel2")->fontColour()};
    };
    // Collects each dialog's parent, to show that the main form owns both showings.
    QList<QWidget*> owners;
    bool firstActive = false;
    // One action for each showing, in order: the first leaves while the button is down, the second
    // only looks.
    const ModalAnswerer answerer({
        ModalAnswerer::Action([&](QWidget& dialog) {
            owners << dialog.parentWidget();
            firstActive = QTest::qWaitForWindowActive(&dialog);
            QWindow* window = dialog.windowHandle();
            const QPoint mail = centreInWindow(*child<THyperLabel>(dialog, "HyperLabel1"));
            QTest::mouseMove(window, QPoint(1, 1));
            QTest::mouseMove(window, mail);
            // A press without a release keeps the link in its pressed colour.
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, mail);
            // The colours have to be read before Esc ends the dialog. They prove that the link
            // really was pressed, without which the second showing would prove nothing.
            firstAtEnd = linkColours(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }),
        ModalAnswerer::Action([&](QWidget& dialog) {
            owners << dialog.parentWidget();
            secondAtStart = linkColours(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }),
    });
    QTest::mouseClick(mainForm.InfoSpeedButton, Qt::LeftButton);
    // The button is let go over the main form once the first dialog has gone, so the mail link
    // never receives the release that would have ended its pressed state.
    QTest::mouseRelease(mainForm.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QTest::keyClick(&mainForm, Qt::Key_A, Qt::AltModifier);

    // Two dialogs seen means both actions had their turn, so the lists compared below were filled.
    QCOMPARE(answerer.seen().size(), std::size_t{2});
    QVERIFY(firstActive);
    QCOMPARE(owners, (QList<QWidget*>{&mainForm, &mainForm}));
    // The mail link is red and the web link, which was not touched, stays navy.
    QCOMPARE(firstAtEnd, (QList<QColor>{QColor(255, 0, 0), Navy}));
    QCOMPARE(secondAtStart, (QList<QColor>{Navy, Navy}));
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(AboutFormTest)
#include "AboutFormTest.moc"
