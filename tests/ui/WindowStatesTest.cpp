// The windows undo the states a window manager may offer them although they ask for none: no
// window is maximized or fills the screen, and a dialog is not minimized (on a modal dialog that
// would hide the whole program). The main window may still be minimized.
#include "OpenCodec.h"
#include "platform/AnsiCodec.h"
#include "platform/FakeFileSystem.h"
#include "ui/AboutForm.h"
#include "ui/MainForm.h"
#include "ui/MessageDialog.h"
#include "ui/SelectDirForm.h"

#include <QTest>

#include <memory>

using brimsel::ui::TMainForm;

class WindowStatesTest : public QObject {
    Q_OBJECT

private slots:
    void windowManagersStateIsUndone_data();
    void windowManagersStateIsUndone();
};

void WindowStatesTest::windowManagersStateIsUndone_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("kept");

    for (const char* window : {"TMainForm", "TSelectDirForm", "TAboutForm", "CentredMessageBox"}) {
        const bool main = QByteArray(window) == "TMainForm";
        QTest::addRow("%s minimized", window) << window << int(Qt::WindowMinimized) << main;
        QTest::addRow("%s maximized", window) << window << int(Qt::WindowMaximized) << false;
        QTest::addRow("%s full screen", window) << window << int(Qt::WindowFullScreen) << false;
    }
}

void WindowStatesTest::windowManagersStateIsUndone()
{
    QFETCH(QString, window);
    QFETCH(int, state);
    QFETCH(bool, kept);

    brimsel::platform::FakeFileSystem fileSystem;
    const brimsel::platform::AnsiCodec codec = brimsel::test::openCodec();
    TMainForm mainForm(fileSystem, codec, [](const QString&) {});
    std::unique_ptr<QWidget> shown;
    if (window == QLatin1String("TSelectDirForm"))
        shown = std::make_unique<brimsel::ui::TSelectDirForm>(mainForm.folderDialogs(), mainForm.folderHandBack(),
                                                              &mainForm);
    else if (window == QLatin1String("TAboutForm"))
        shown = std::make_unique<brimsel::ui::TAboutForm>([](const QString&) {}, &mainForm);
    else if (window == QLatin1String("CentredMessageBox"))
        shown = std::make_unique<brimsel::ui::CentredMessageBox>(&mainForm);
    QWidget& target = shown ? *shown : static_cast<QWidget&>(mainForm);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));

    // What a window manager's minimize, maximize or full-screen request comes to in Qt.
    target.setWindowState(Qt::WindowStates(state));

    QCOMPARE(bool(target.windowState() & Qt::WindowStates(state)), kept);
    QCOMPARE(target.size(), target.minimumSize());
}

QTEST_MAIN(WindowStatesTest)
#include "WindowStatesTest.moc"
