// Start-up and exit: the application title and the window caption, the windows created and
// their order, and the ways the program ends.
#include "app/Program.h"
#include "ModalAnswerer.h"
#include "OpenCodec.h"
#include "forms/FormTables.h"
#include "platform/NativeFileSystem.h"
#include "ui/AboutForm.h"
#include "ui/MainForm.h"
#include "ui/SelectDirForm.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

using brimsel::app::Program;

namespace {

QString currentDirectory()
{
    return QString::fromStdString(brimsel::platform::NativeFileSystem().currentDirectory());
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void startsUnderItsTitleWithTheMainWindowFirst();
    void destroysTheLastCreatedFirst();
    void endsThe_data();
    void endsThe();
};

void ProgramTest::cleanup()
{
    brimsel::test::closeLeftoverModals();
}

void ProgramTest::startsUnderItsTitleWithTheMainWindowFirst()
{
    const Program program(brimsel::test::openCodec());
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Brimsel v1.0"));
    QCOMPARE(QString::fromLatin1(brimsel::forms::ApplicationTitle), QStringLiteral("Brimsel v1.0"));
    // The caption is the window's own: Qt appends the display name to captions, so that stays
    // the application's name and is never set apart.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QCOMPARE(program.mainForm().windowTitle(), QStringLiteral("Brimsel v1.1"));
    // What a taskbar shows for the window: the application title, not the caption.
    QCOMPARE(program.mainForm().windowIconText(), QStringLiteral("Brimsel v1.0"));
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));

    QVERIFY(!program.mainForm().isVisible());
    QVERIFY(!program.aboutForm().isVisible());
    QVERIFY(!program.selectDirForm().isVisible());
    // The dialogs made at start-up are never shown: they make no controls, and the folder dialog
    // reads no folder (what it hands back on the way out is checked below).
    QVERIFY(program.aboutForm().findChildren<QWidget*>().isEmpty());
    QVERIFY(program.selectDirForm().findChildren<QWidget*>().isEmpty());
}

void ProgramTest::destroysTheLastCreatedFirst()
{
    QStringList events;
    {
        const auto program = std::make_unique<Program>(brimsel::test::openCodec());
        QLineEdit* destination = program->mainForm().DirEdit;
        destination->setText(QStringLiteral("typed"));
        connect(destination, &QLineEdit::textChanged, this,
                [&events](const QString& text) { events.push_back(QStringLiteral("DirEdit=") + text); });
        for (QObject* form : {static_cast<QObject*>(&program->mainForm()), static_cast<QObject*>(&program->aboutForm()),
                              static_cast<QObject*>(&program->selectDirForm())}) {
            const QString name = form->objectName();
            connect(form, &QObject::destroyed, this, [&events, name] { events.push_back(name); });
        }
    }
    // The hidden folder dialog hands the start-up directory to the main window on its way out,
    // while the main window still exists.
    QCOMPARE(events,
             (QStringList{QStringLiteral("DirEdit=") + currentDirectory(), "SelectDirForm", "AboutForm", "MainForm"}));
}

void ProgramTest::endsThe_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esci clicked") << "click";
    QTest::newRow("Alt+E") << "Alt+E";
    QTest::newRow("E on the check box") << "E on check box";
    QTest::newRow("close box") << "close";
}

void ProgramTest::endsThe()
{
    QFETCH(QString, how);

    Program program(brimsel::test::openCodec());
    brimsel::ui::TMainForm& form = program.mainForm();
    bool ended = false;
    QTimer::singleShot(0, this, [&] {
        if (!QTest::qWaitForWindowActive(&form))
            qWarning("the main window did not become active");
        if (how == QLatin1String("click")) {
            QTest::mouseClick(form.SpeedButtonEsci, Qt::LeftButton);
        } else if (how == QLatin1String("Alt+E")) {
            QTest::keyClick(form.DirEdit, Qt::Key_E, Qt::AltModifier);
        } else if (how == QLatin1String("E on check box")) {
            form.TitleCheckBox->setFocus();
            QTest::keyClick(form.TitleCheckBox, Qt::Key_E);
        } else {
            form.close();
        }
        ended = true;
    });
    // Should the program not end, this ends the loop and the test fails rather than hangs.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    watchdog.start(10000);
    QCOMPARE(program.run(), 0);
    QVERIFY(ended);
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
