// The main window: its controls and their state at start, the title check box and field, the
// focus, and which control each access key reaches.
#include "ui/MainForm.h"
#include "FormTableRows.h"
#include "ModalAnswerer.h"
#include "OpenCodec.h"
#include "platform/AnsiCodec.h"
#include "platform/FakeFileSystem.h"
#include "ui/AboutForm.h"
#include "ui/FormFont.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

using brimsel::test::ModalAnswerer;
using brimsel::ui::TMainForm;

namespace {

// Types `text` into `widget` one key press at a time, letters outside ASCII included.
void type(QWidget* widget, const QString& text)
{
    // The loop goes by UTF-16 unit, so a character beyond U+FFFF would arrive as two key presses.
    // The row with such characters pastes them instead.
    for (const QChar c : text) {
        // The field inserts the text carried by the event, so the key code can stay unknown and a
        // letter such as è needs no key of its own.
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

// Each test function, and each row of its data, starts with a newly built window in its first
// state: both fields empty, the title off, the focus in the destination.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmptyWithFocusInDestination();
    void windowIsFixedCentredAndHasOnlyCloseBox();
    void controlsSitWhereTheyBelong_data();
    void controlsSitWhereTheyBelong();
    void speedButtonsNeverTakeTheFocus();
    void checkBoxSwitchesTitleFieldAndKeepsItsText();
    void spaceOnCheckBoxRunsItsHandler();
    void titleTakesSixtyCharacters_data();
    void titleTakesSixtyCharacters();
    void aFullTitleTakesNothingTypedInTheMiddle();
    void tabCyclesThroughTheFields_data();
    void tabCyclesThroughTheFields();
    void escPressesNoButtonNorEnterOnTheCheckBox();
    void accessKeys_data();
    void accessKeys();
    void aKeyPassesOverAButtonThatCannotTakeIt_data();
    void aKeyPassesOverAButtonThatCannotTakeIt();
    void aboutOpensAFreshDialogEachTime();
    void aDropGivesAFolderOrIsRefused_data();
    void aDropGivesAFolderOrIsRefused();

private:
    // The focus of the whole application, which is null while none of its windows is active. That
    // is why init() waits for the window.
    QWidget* focused() const { return QApplication::focusWidget(); }

    // Unlike the window, the fake file layer lives through all the tests, so folders added by one
    // row are still there in the next.
    brimsel::platform::FakeFileSystem fileSystem_;
    brimsel::platform::AnsiCodec codec_ = brimsel::test::openCodec();
    std::unique_ptr<TMainForm> form_;
};

void MainFormTest::init()
{
    form_ = std::make_unique<TMainForm>(fileSystem_, codec_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void MainFormTest::cleanup()
{
    // A dialog left by a failed test is closed while the main window still exists.
    brimsel::test::closeLeftoverModals();
    form_.reset();
}

void MainFormTest::startsEmptyWithFocusInDestination()
{
    QCOMPARE(form_->DirEdit->text(), QString());
    QCOMPARE(form_->TitleEdit->text(), QString());
    QVERIFY(!form_->TitleCheckBox->isChecked());
    QVERIFY(!form_->TitleCheckBox->isTristate());
    QVERIFY(!form_->TitleEdit->isEnabled());
    QVERIFY(form_->DirEdit->isEnabled());
    QCOMPARE(focused(), form_->DirEdit);
}

void MainFormTest::windowIsFixedCentredAndHasOnlyCloseBox()
{
    // The expected caption and size come from the form table, so a change there needs no change
    // here.
    const brimsel::forms::Form& table = brimsel::forms::mainForm();
    QCOMPARE(form_->windowTitle(), QString::fromUtf8(table.caption.data(), int(table.caption.size())));
    QCOMPARE(form_->size(), QSize(table.clientWidth, table.clientHeight));
    // Equal limits are what keep the user from resizing the window.
    QCOMPARE(form_->minimumSize(), form_->maximumSize());

    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // The frame, title bar included, is centred on the part of the screen that task bars leave
    // free. Two pixels in all are allowed for rounding.
    const QPoint offset = form_->frameGeometry().center() - form_->screen()->availableGeometry().center();
    QVERIFY2(offset.manhattanLength() <= 2,
             qPrintable(QStringLiteral("off centre by %1,%2").arg(offset.x()).arg(offset.y())));
}

void MainFormTest::controlsSitWhereTheyBelong_data()
{
    brimsel::test::addControlRows(brimsel::forms::mainForm());
}

void MainFormTest::controlsSitWhereTheyBelong()
{
    QFETCH(QString, control);
    brimsel::test::compareWithRow(*form_, brimsel::forms::mainForm(), control);
    // A failed QVERIFY or QCOMPARE in the helper returns from the helper alone. Without this check
    // the test would go on and might use a null widget.
    if (QTest::currentTestFailed())
        return;

    const QWidget* widget = form_->findChild<QWidget*>(control);
    // QFontInfo tells the font really in use, whereas the widget's QFont tells what was asked for.
    const QFontInfo font(widget->font());
    QCOMPARE(font.pixelSize(), brimsel::ui::FormFontPixels);
    QVERIFY(!font.italic());
    // A caption is clipped when the control needs more width than it has.
    if (!brimsel::forms::controlNamed(brimsel::forms::mainForm(), control.toStdString()).caption.empty())
        QVERIFY2(widget->sizeHint().width() <= widget->width(),
                 qPrintable(QStringLiteral("needs %1 pixels").arg(widget->sizeHint().width())));
}

void MainFormTest::speedButtonsNeverTakeTheFocus()
{
    form_->DirEdit->setText(QStringLiteral("/nowhere"));
    // The buttons are looked up by type, so one added to the window later is checked as well.
    for (brimsel::ui::TSpeedButton* button : form_->findChildren<brimsel::ui::TSpeedButton*>()) {
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(!button->icon().isNull());
    }
    // The folder button opens its dialog; answering it leaves the focus where it was.
    ModalAnswerer answerer({"&OK"});
    QTest::mouseClick(form_->SpeedButton1, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), std::size_t{1});
    // This asks the window for its own focused child, which holds even if the window is not yet
    // active again after the dialog.
    QCOMPARE(form_->focusWidget(), form_->DirEdit);
    QCOMPARE(form_->InfoSpeedButton->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

void MainFormTest::checkBoxSwitchesTitleFieldAndKeepsItsText()
{
    QTest::mouseClick(form_->TitleCheckBox, Qt::LeftButton);
    QVERIFY(form_->TitleCheckBox->isChecked());
    QVERIFY(form_->TitleEdit->isEnabled());

    form_->TitleEdit->setFocus();
    QTest::keyClicks(form_->TitleEdit, QStringLiteral("Classici"));
    // Unchecking disables the field but must not clear it: a user who changes their mind gets the
    // title back, as the third click shows.
    QTest::mouseClick(form_->TitleCheckBox, Qt::LeftButton);
    QVERIFY(!form_->TitleEdit->isEnabled());
    QCOMPARE(form_->TitleEdit->text(), QStringLiteral("Classici"));

    QTest::mouseClick(form_->TitleCheckBox, Qt::LeftButton);
    QVERIFY(form_->TitleEdit->isEnabled());
    QCOMPARE(form_->TitleEdit->text(), QStringLiteral("Classici"));
}

void MainFormTest::spaceOnCheckBoxRunsItsHandler()
{
    form_->TitleCheckBox->setFocus();
    // The keyboard has to switch the field just as a mouse click does, in both directions.
    QTest::keyClick(form_->TitleCheckBox, Qt::Key_Space);
    QVERIFY(form_->TitleCheckBox->isChecked());
    QVERIFY(form_->TitleEdit->isEnabled());
    QTest::keyClick(form_->TitleCheckBox, Qt::Key_Space);
    QVERIFY(!form_->TitleEdit->isEnabled());
}

void MainFormTest::titleTakesSixtyCharacters_data()
{
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("input");
    // Counted in whole characters, not in the UTF-16 units of QString.
    QTest::addColumn<int>("length");

    const QString seventy = QString(70, QLatin1Char('x'));
    QTest::newRow("typed") << false << QString() << seventy << 60;
    QTest::newRow("pasted") << true << QString() << seventy << 60;
    // Fifty typed characters leave room for ten, so the paste is cut short and not refused.
    QTest::newRow("pasted after typing") << true << QString(50, QLatin1Char('a')) << seventy << 60;
    // The last five of the 65 key presses must have no effect.
    QTest::newRow("typed accented letters") << false << QString() << QString(65, QChar(0x00E8)) << 60;
    QTest::newRow("exactly sixty pasted") << true << QString() << QString(60, QLatin1Char('y')) << 60;
    // One character each, as the index stores each as one "?", though Qt counts two.
    const QString note = QString::fromUcs4(U"\U0001F3B5");
    // Seventy notes are 140 UTF-16 units. A limit counted in units would stop at 30 notes instead
    // of 60.
    QTest::newRow("pasted beyond U+FFFF") << true << QString() << note.repeated(70) << 60;
}

void MainFormTest::titleTakesSixtyCharacters()
{
    QFETCH(bool, paste);
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(int, length);

    // The title field takes no input until the box is checked.
    QTest::mouseClick(form_->TitleCheckBox, Qt::LeftButton);
    form_->TitleEdit->setFocus();
    type(form_->TitleEdit, before);
    if (paste) {
        QGuiApplication::clipboard()->setText(input);
        QTest::keySequence(form_->TitleEdit, QKeySequence::Paste);
    } else {
        type(form_->TitleEdit, input);
    }
    // Converting to UCS-4 makes one entry of each character, surrogate pairs included, so the size
    // can be compared with the limit.
    const QList<uint> typed = form_->TitleEdit->text().toUcs4();
    QCOMPARE(typed.size(), length);
    // The text kept must be the beginning of the whole input: what is too much is dropped from the
    // end.
    QCOMPARE(typed, (before + input).toUcs4().mid(0, length));
}

void MainFormTest::aFullTitleTakesNothingTypedInTheMiddle()
{
    QTest::mouseClick(form_->TitleCheckBox, Qt::LeftButton);
    form_->TitleEdit->setFocus();
    // Two different halves show where a letter would go in or fall out. With the cursor between
    // them, a typed "m" must neither enter nor push the last "z" off the end.
    const QString full = QString(30, QLatin1Char('a')) + QString(30, QLatin1Char('z'));
    type(form_->TitleEdit, full);
    form_->TitleEdit->setCursorPosition(30);
    type(form_->TitleEdit, QStringLiteral("mm"));
    QCOMPARE(form_->TitleEdit->text(), full);
    // The refused keys must not move the cursor either.
    QCOMPARE(form_->TitleEdit->cursorPosition(), 30);
}

void MainFormTest::tabCyclesThroughTheFields_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("visited");

    // The disabled title field is skipped, so Tab goes back and forth between two controls.
    QTest::newRow("Tab, title off") << false << Qt::KeyboardModifiers()
                                    << QStringList{"TitleCheckBox", "DirEdit", "TitleCheckBox"};
    // With the field enabled there are three stops, and the fourth Tab shows that the cycle
    // closes.
    QTest::newRow("Tab, title on") << true << Qt::KeyboardModifiers()
                                   << QStringList{"TitleEdit", "TitleCheckBox", "DirEdit", "TitleEdit"};
    // Backwards from the destination the same three stops come in reverse order.
    QTest::newRow("Shift+Tab, title on") << true << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                         << QStringList{"TitleCheckBox", "TitleEdit", "DirEdit"};
}

void MainFormTest::tabCyclesThroughTheFields()
{
    QFETCH(bool, checked);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, visited);

    // Setting the state from code must enable the title field too, or it could not be a stop.
    form_->TitleCheckBox->setChecked(checked);
    form_->DirEdit->setFocus();
    QCOMPARE(focused(), form_->DirEdit);
    for (const QString& name : visited) {
        // Qt delivers Shift+Tab as a key of its own, Key_Backtab. The key goes to whichever
        // control has the focus after the previous step.
        QTest::keyClick(focused(), modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        QCOMPARE(focused()->objectName(), name);
    }
}

// Enter in a field runs "&Esegui" (AccessibleFormsTest); on the check box it presses nothing.
void MainFormTest::escPressesNoButtonNorEnterOnTheCheckBox()
{
    QSignalSpy esci(form_->SpeedButtonEsci, &QAbstractButton::clicked);
    QSignalSpy esegui(form_->SpeedButton2, &QAbstractButton::clicked);
    // The title field must be enabled to take the focus in the loop below.
    form_->TitleCheckBox->setChecked(true);
    // The casts give the list one element type; a line edit and a check box have different pointer
    // types.
    for (QWidget* control : {static_cast<QWidget*>(form_->DirEdit), static_cast<QWidget*>(form_->TitleEdit),
                             static_cast<QWidget*>(form_->TitleCheckBox)}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
    }
    // The loop ended on the check box, which therefore still has the focus.
    QTest::keyClick(form_->TitleCheckBox, Qt::Key_Return);
    QCOMPARE(esci.count(), 0);
    QCOMPARE(esegui.count(), 0);
    // Esc must not close the main window, as it would an ordinary dialog.
    QVERIFY(form_->isVisible());
}

void MainFormTest::accessKeys_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("outcome"); // "ends", "about", "typed" or "nothing"

    const auto alt = Qt::KeyboardModifiers(Qt::AltModifier);
    const auto none = Qt::KeyboardModifiers();
    // Two captions mark E, "&Esci" and "&Esegui"; the first must win.
    QTest::newRow("Alt+E in the destination ends, not executes") << "DirEdit" << int(Qt::Key_E) << alt << "ends";
    QTest::newRow("Alt+Shift+E ends") << "DirEdit" << int(Qt::Key_E)
                                      << Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier) << "ends";
    QTest::newRow("Alt+E on the check box ends") << "TitleCheckBox" << int(Qt::Key_E) << alt << "ends";
    QTest::newRow("Alt+A opens About") << "DirEdit" << int(Qt::Key_A) << alt << "about";
    // A check box takes no text, so a letter without Alt works there as an access key. In the
    // destination the same letter is typed.
    QTest::newRow("E alone on the check box ends") << "TitleCheckBox" << int(Qt::Key_E) << none << "ends";
    QTest::newRow("A alone on the check box opens About") << "TitleCheckBox" << int(Qt::Key_A) << none << "about";
    QTest::newRow("E alone in the destination is typed") << "DirEdit" << int(Qt::Key_E) << none << "typed";
    QTest::newRow("A alone in the destination is typed") << "DirEdit" << int(Qt::Key_A) << none << "typed";
    QTest::newRow("Alt+X reaches nothing") << "DirEdit" << int(Qt::Key_X) << alt << "nothing";
    QTest::newRow("X alone on the check box does nothing") << "TitleCheckBox" << int(Qt::Key_X) << none << "nothing";
}

void MainFormTest::accessKeys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, outcome);

    QSignalSpy esci(form_->SpeedButtonEsci, &QAbstractButton::clicked);
    QSignalSpy about(form_->InfoSpeedButton, &QAbstractButton::clicked);
    QSignalSpy esegui(form_->SpeedButton2, &QAbstractButton::clicked);
    // Meant for the About dialog. In the other rows it stays unused, and the number of dialogs
    // seen must then be 0.
    ModalAnswerer answerer({"<Close>"});

    auto* target = form_->findChild<QWidget*>(focus);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), modifiers);

    // Holds for every row: even the rows with E must not start the build.
    QCOMPARE(esegui.count(), 0);
    QCOMPARE(esci.count(), outcome == QLatin1String("ends") ? 1 : 0);
    QCOMPARE(form_->isVisible(), outcome != QLatin1String("ends"));
    QCOMPARE(about.count(), outcome == QLatin1String("about") ? 1 : 0);
    QCOMPARE(answerer.seen().size(), std::size_t(outcome == QLatin1String("about") ? 1 : 0));
    if (outcome == QLatin1String("about"))
        QCOMPARE(answerer.seen().front().className, QStringLiteral("brimsel::ui::TAboutForm"));
    // Without Shift the key E types "e", so the key's name is lowered. In the other rows the
    // destination must stay empty.
    const QString typed = outcome == QLatin1String("typed") ? QKeySequence(key).toString().toLower() : QString();
    QCOMPARE(form_->DirEdit->text(), typed);
    // No letter may toggle the check box, not even when it has the focus.
    QVERIFY(!form_->TitleCheckBox->isChecked());
}

void MainFormTest::aKeyPassesOverAButtonThatCannotTakeIt_data()
{
    QTest::addColumn<bool>("hidden"); // or else disabled
    QTest::newRow("Esci disabled") << false;
    QTest::newRow("Esci hidden") << true;
}

void MainFormTest::aKeyPassesOverAButtonThatCannotTakeIt()
{
    QFETCH(bool, hidden);

    // "&Esci" marks E first; while it cannot be pressed, E goes on to "&Esegui", which runs the
    // command on the empty destination.
    if (hidden)
        form_->SpeedButtonEsci->hide();
    else
        form_->SpeedButtonEsci->setEnabled(false);
    // The spies start after the button was hidden or disabled, so they count nothing but the
    // effect of the key.
    QSignalSpy esci(form_->SpeedButtonEsci, &QAbstractButton::clicked);
    QSignalSpy esegui(form_->SpeedButton2, &QAbstractButton::clicked);
    ModalAnswerer answerer({"OK"});

    QTest::keyClick(form_->DirEdit, Qt::Key_E, Qt::AltModifier);

    QCOMPARE(esci.count(), 0);
    // One click is counted, and the message about the destination shows that the command behind it
    // really ran.
    QCOMPARE(esegui.count(), 1);
    QCOMPARE(answerer.seen().size(), std::size_t{1});
    QCOMPARE(answerer.seen().front().text, QStringLiteral("Directory inserita incorretta"));
    QVERIFY(form_->isVisible());
}

void MainFormTest::aboutOpensAFreshDialogEachTime()
{
    // A QPointer turns null when its object is destroyed, so it can tell later whether the dialog
    // is gone without touching freed memory.
    QList<QPointer<QWidget>> shown;
    // The dialog has to be closed here, or its modal loop would not return and the click would
    // never end.
    const auto remember = [&shown](QWidget& modal) {
        shown.push_back(&modal);
        modal.close();
    };
    // One action for each of the two clicks.
    ModalAnswerer answerer({ModalAnswerer::Action(remember), ModalAnswerer::Action(remember)});
    QTest::mouseClick(form_->InfoSpeedButton, Qt::LeftButton);
    QTest::mouseClick(form_->InfoSpeedButton, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), std::size_t{2});
    QCOMPARE(shown.size(), 2);
    // Each was destroyed as soon as its modal loop returned.
    QVERIFY(!shown[0]);
    // A dialog that was merely hidden would still be reached through its pointer.
    QVERIFY(!shown[1]);
    QCOMPARE(answerer.seen()[0].className, QStringLiteral("brimsel::ui::TAboutForm"));
}

void MainFormTest::aDropGivesAFolderOrIsRefused_data()
{
    QTest::addColumn<QStringList>("urls"); // empty: text alone is dropped
    QTest::addColumn<bool>("taken");
    // The destination afterwards; a refused drop must leave the earlier text, "prima".
    QTest::addColumn<QString>("shown");

    QTest::newRow("a folder") << QStringList{"file:///Musica/Verdi"} << true << "/Musica/Verdi";
    QTest::newRow("a file gives its folder") << QStringList{"file:///Musica/Verdi/Aida.mp3"} << true << "/Musica/Verdi";
    // The picture comes first but does not decide: the first real folder in the list wins over the
    // folder of a file before it and over a folder after it.
    QTest::newRow("the first folder of several")
        << QStringList{"file:///Musica/copertina.jpg", "file:///Musica/Verdi", "file:///Musica"} << true
        << "/Musica/Verdi";
    // A lone byte E9 is not valid UTF-8; it must be read by the code page and shown as é.
    QTest::newRow("a name that is not UTF-8")
        << QStringList{"file:///Musica/Caf%E9"} << true << QString::fromUtf8("/Musica/Café");
    QTest::newRow("text") << QStringList{} << false << "prima";
    QTest::newRow("a web address") << QStringList{"http://www.example.org/Musica"} << false << "prima";
    // The address is local and well formed, but the fake layer has no such folder.
    QTest::newRow("a folder that is not there") << QStringList{"file:///Manca"} << false << "prima";
}

// A folder dropped on the window fills the folder field; anything else is refused whole, and
// the pointer shows it may not be dropped.
void MainFormTest::aDropGivesAFolderOrIsRefused()
{
    QFETCH(QStringList, urls);
    QFETCH(bool, taken);
    QFETCH(QString, shown);
    // These calls are repeated for every row on the same fake layer, so they must stand being made
    // again.
    fileSystem_.addFolder("/Musica");
    fileSystem_.addFolder("/Musica/Verdi");
    fileSystem_.addFolder("/Musica/Caf\xE9");
    fileSystem_.add("/Musica/Verdi/Aida.mp3", brimsel::platform::Attribute::Archive);
    fileSystem_.add("/Musica/copertina.jpg", brimsel::platform::Attribute::Archive);
    form_->DirEdit->setText(QStringLiteral("prima"));
    // The fields take no drop of their own: a drop on them is the window's.
    QVERIFY(!form_->DirEdit->acceptDrops());
    QVERIFY(!form_->TitleEdit->acceptDrops());
    QVERIFY(form_->acceptDrops());

    // Both events keep a pointer to this object and not a copy, so it has to outlive them.
    QMimeData data;
    QList<QUrl> list;
    for (const QString& url : urls)
        list.push_back(QUrl::fromEncoded(url.toLatin1()));
    // The text names a folder that exists, yet must be refused: what counts is the kind of data
    // dropped, not what it says.
    if (urls.isEmpty())
        data.setText(QStringLiteral("/Musica/Verdi"));
    else
        data.setUrls(list);
    // A point over the destination field, where a user is likely to let go. The events are sent to
    // the window itself, which must handle them.
    const QPoint at = form_->DirEdit->geometry().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &enter);
    // The answer to the entering drag decides which pointer is shown, so it must agree with the
    // answer to the drop.
    QCOMPARE(enter.isAccepted(), taken);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &drop);
    QCOMPARE(drop.isAccepted(), taken);
    QCOMPARE(form_->DirEdit->text(), shown);
    // The é shown must turn back into the single byte E9 in the request. As UTF-8 it would be C3
    // A9 and name another folder.
    if (shown.contains(QChar(0xE9)))
        QCOMPARE(form_->buildRequest().destination, std::string("/Musica/Caf\xE9"));
}

// Supplies main() with the QApplication that windows, clipboard and focus depend on.
QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
