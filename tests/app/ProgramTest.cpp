// Start-up and exit: the application title and the window caption, the windows created and
// their order, and the ways the program ends.
#include "app/Program.h"
#include "ModalAnswerer.h"
#include "OpenCodec.h"
#include "TempDir.h"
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
    void startsWithTheFolderGiven_data();
    void startsWithTheFolderGiven();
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

void ProgramTest::startsWithTheFolderGiven_data()
{
    QTest::addColumn<QStringList>("arguments"); // "<dir>" stands for the temporary folder
    QTest::addColumn<QString>("shown");         // likewise; a path that is not UTF-8 shows decoded

    QTest::newRow("no argument") << QStringList{} << QString();
    QTest::newRow("a folder") << QStringList{"<dir>/Musica"} << "<dir>/Musica";
    QTest::newRow("a file gives its folder") << QStringList{"<dir>/Musica/Aida.mp3"} << "<dir>/Musica";
    QTest::newRow("nothing there, as it stands") << QStringList{"<dir>/Manca"} << "<dir>/Manca";
    QTest::newRow("the first of several") << QStringList{"<dir>/Musica", "<dir>/Altro"} << "<dir>/Musica";
    QTest::newRow("a name that is not UTF-8") << QStringList{"<dir>/Caf\\xE9"} << QString::fromUtf8("<dir>/Café");
}

// Started from a file manager with a folder, the window shows it in its field and builds
// nothing; without one, the window is as it always was.
void ProgramTest::startsWithTheFolderGiven()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, shown);
    const brimsel::test::TempDir dir;
    dir.mkdir("Musica");
    dir.mkdir("Altro");
    dir.write("Musica/Aida.mp3");
    dir.mkdir("Caf\xE9");
    std::vector<std::string> given;
    for (QString argument : arguments) {
        argument.replace(QStringLiteral("<dir>"), QString::fromStdString(dir.path()));
        // "\\xE9" stands for the byte 0xE9 of a Latin-1 name.
        QByteArray bytes = argument.toUtf8();
        bytes.replace("\\xE9", "\xE9");
        given.push_back(bytes.toStdString());
    }

    const Program program(brimsel::test::openCodec(), given);
    QCOMPARE(program.mainForm().DirEdit->text(),
             QString(shown).replace(QStringLiteral("<dir>"), QString::fromStdString(dir.path())));
    QVERIFY(brimsel::test::readFile(dir / "Musica/ALBUMS.INF").empty());
    if (arguments.size() == 1 && arguments.front().contains(QStringLiteral("xE9")))
        QCOMPARE(program.mainForm().buildRequest().destination, dir / "Caf\xE9");
}

QTEST_MAIN(ProgramTest)
#include "ProgramTest.moc"
