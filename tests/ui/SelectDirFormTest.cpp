// The folder dialog: its shape, how it closes, what it lists, what it hands back to the main
// window, and that it draws the shared moves between folders and volumes (forms/FolderNavigation,
// whose own table holds every rule) and reports their failures. Every case moves the process's
// current directory through real folders in a temporary folder.
#include "ui/SelectDirForm.h"
#include "ChosenVolumes.h"
#include "FormTableRows.h"
#include "ModalAnswerer.h"
#include "OpenCodec.h"
#include "TempDir.h"
#include "forms/ShownPath.h"
#include "platform/AnsiCodec.h"
#include "platform/NativeFileSystem.h"
#include "ui/DirectoryListBox.h"
#include "ui/DriveComboBox.h"
#include "ui/FolderDialogState.h"
#include "ui/MainForm.h"
#include "ui/PushButton.h"
#include "ui/SpeedButton.h"
#include "ui/StandardErrorReport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <memory>

using brimsel::platform::Volume;
using brimsel::platform::VolumeKind;
using brimsel::test::ChosenVolumes;
using brimsel::test::ModalAnswerer;
using brimsel::test::TempDir;
using brimsel::ui::TDirectoryListBox;
using brimsel::ui::TSelectDirForm;

namespace {

QStringList itemTexts(const TDirectoryListBox& list)
{
    QStringList texts;
    for (int row = 0; row < list.count(); ++row)
        texts.push_back(list.item(row)->text());
    return texts;
}

// Gives null when no line has exactly this text. If a folder of the chain and a subfolder share a
// name, the upper line is the one found.
QListWidgetItem* itemNamed(const TDirectoryListBox& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

// The list is scrolled first, since the item's rectangle is in viewport coordinates and moves with
// the scrolling. That is also why the clicks below go to the viewport and not to the list. A
// missing item ends the whole program, as there is no point to return.
QPoint centreOf(TDirectoryListBox& list, const QString& text)
{
    QListWidgetItem* item = itemNamed(list, text);
    if (!item)
        qFatal("no item %s", qPrintable(text));
    list.scrollToItem(item);
    return list.visualItemRect(item).center();
}

void doubleClick(TDirectoryListBox& list, const QString& text)
{
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, centreOf(list, text));
}

void singleClick(TDirectoryListBox& list, const QString& text)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(list, text));
}

// The chain of folder names from the root down to `path`.
QStringList chainTo(const QString& path)
{
    // The root gets a line of its own, and the empty part before the leading slash is skipped:
    // "/tmp/x/Musica" gives "/", "tmp", "x", "Musica".
    QStringList chain{QStringLiteral("/")};
    chain += path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return chain;
}

} // namespace

// Each case gets a fresh temporary folder and main window from init() and loses both in cleanup().
// The dialogs work on the process's current directory, so the cases share that state and have to
// put it back.
class SelectDirFormTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hasNoCaptionNoButtonsAndFixedControls();
    void closesOnlyThroughOk_data();
    void closesOnlyThroughOk();
    void opensAtTheCurrentDirectory();
    void handsBackTheFolderShown_data();
    void handsBackTheFolderShown();
    void movesShowWhatTheSharedNavigationHolds_data();
    void movesShowWhatTheSharedNavigationHolds();
    void readsNoFolderUntilShown();
    void aLaterDialogGoesBackToEachVolumesFolder();
    void nextDialogOpensWhereTheLastClosed();
    void aDialogTheMainWindowStillOwnsHandsBackAsItGoes();
    void aLatin1FolderIsShownOpenedAndHandedBack();
    void startingInALatin1FolderHandsBackAPathTheCommandTakes();
    void aLongNameShowsWholeInATooltip();

private:
    // Reads the path as UTF-8. A folder whose name holds the lone byte E9 cannot go through here,
    // so the Latin-1 cases build their paths from *dir_ directly.
    QString path(const char* relative) const { return QString::fromStdString(*dir_ / relative); }
    QString currentDirectory() const { return QString::fromStdString(fileSystem_.currentDirectory()); }
    // The file system's result tests true on failure, hence the negation. A failing QVERIFY leaves
    // this helper only; the calling test runs on.
    void changeDirectory(const QString& path) { QVERIFY(!fileSystem_.changeDirectory(path.toStdString())); }
    std::unique_ptr<TSelectDirForm> showDialog(brimsel::ui::FolderDialogState& state);
    std::unique_ptr<TSelectDirForm> showDialog() { return showDialog(main_->folderDialogs()); }
    // Runs one step of a path through the dialog: "open:NAME" double-clicks the line NAME,
    // "enter:NAME" highlights it and presses Enter, "volume:N" chooses the Nth volume and
    // "gone:PATH" removes a folder under the temporary folder.
    void runStep(TSelectDirForm& dialog, const QString& step);
    // Checks that the dialog's controls show what its navigation holds, and the current directory
    // is the folder shown. What is highlighted is the user's until a move reaches a folder.
    void checkShowsTheNavigation(const TSelectDirForm& dialog, const QString& after);
    // The volumes of the paths through the dialog: two drives, one that cannot be reached and a
    // stick mounted below the first.
    std::vector<Volume> sampleVolumes();

    brimsel::platform::NativeFileSystem fileSystem_;
    brimsel::platform::AnsiCodec codec_ = brimsel::test::openCodec();
    // Parent of the dialogs that showDialog() makes. Their unique_ptr has to let go of them first,
    // or they would be deleted twice; as locals of a test they are gone before cleanup() resets
    // this.
    std::unique_ptr<brimsel::ui::TMainForm> main_;
    std::unique_ptr<TempDir> dir_;
    // Where the process stood before the first case; cleanup() returns there.
    QString startDirectory_;
};

void SelectDirFormTest::initTestCase()
{
    // Report boxes carry this title as their caption, which the navigation cases compare.
    brimsel::ui::setApplicationTitle(QStringLiteral("Brimsel v1.0"));
    startDirectory_ = currentDirectory();
}

void SelectDirFormTest::init()
{
    dir_ = std::make_unique<TempDir>();
    // The names mix upper and lower case on purpose: plain byte order would put "Gamma" before
    // "beta". The hidden folder here and the file below must not turn up in the list.
    for (const char* folder : {"Musica/Alpha/Interno", "Musica/beta", "Musica/Gamma", "Musica/.nascosta", "Altro"})
        dir_->mkdir(folder);
    dir_->write("Musica/file.mp3");
    // A dialog opens at the process's current directory, so this decides where the cases start.
    changeDirectory(path("Musica"));
    main_ = std::make_unique<brimsel::ui::TMainForm>(fileSystem_, codec_);
}

// The order matters. Open modal windows go first, as they may belong to the main window. The
// process then leaves the temporary folder before that folder is removed. Resetting main_ does no
// harm when a test has already destroyed it.
void SelectDirFormTest::cleanup()
{
    brimsel::test::closeLeftoverModals();
    main_.reset();
    changeDirectory(startDirectory_);
    dir_.reset();
}

// The controls are created when the dialog is shown, so a test can use them only after this.
// Waiting for activation matters because the tests send keys to the widget that has the focus. A
// timeout only warns, and the test's own checks then decide.
std::unique_ptr<TSelectDirForm> SelectDirFormTest::showDialog(brimsel::ui::FolderDialogState& state)
{
    auto dialog = std::make_unique<TSelectDirForm>(state, main_->folderHandBack(), main_.get());
    dialog->show();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        qWarning("the dialog did not become active");
    return dialog;
}

void SelectDirFormTest::hasNoCaptionNoButtonsAndFixedControls()
{
    const auto dialog = showDialog();
    QVERIFY(dialog->windowTitle().trimmed().isEmpty());
    // The window manager must offer no button or menu that closes or resizes the dialog.
    const Qt::WindowFlags flags = dialog->windowFlags();
    for (const Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint,
                                        Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY(!(flags & button));
    const brimsel::forms::Form& table = brimsel::forms::selectDirForm();
    QCOMPARE(dialog->size(), QSize(table.clientWidth, table.clientHeight));
    // Equal limits keep the user from resizing it.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    for (const brimsel::forms::Control& row : table.controls) {
        // A failed comparison returns from compareWithRow() only, so the test asks after each row
        // whether to stop. The name is passed with its length, so it need not end in a null
        // character.
        brimsel::test::compareWithRow(*dialog, table, QString::fromUtf8(row.name.data(), int(row.name.size())));
        if (QTest::currentTestFailed())
            return;
    }

    QVERIFY(!dialog->SDButtonOK->isDefault());
    // The width the text needs must fit the width the table gives the label, or its end would be
    // cut off.
    QVERIFY(dialog->StaticText1->sizeHint().width() <= dialog->StaticText1->width());
    QVERIFY(dialog->DirEdit->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), dialog->SDButtonOK);
    // Leaves room for the rounding of halves and sums both directions: an offset of (1, -1) counts
    // 2 and passes, (2, 1) counts 3 and fails.
    const QPoint offset = dialog->frameGeometry().center() - dialog->screen()->availableGeometry().center();
    QVERIFY(offset.manhattanLength() <= 2);
}

void SelectDirFormTest::closesOnlyThroughOk_data()
{
    // The test takes these words apart: the start names the key or action, and the ending "in
    // list" first moves the focus to the folder list.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Esc") << "Esc" << false;
    QTest::newRow("Esc in the folder list") << "Esc in list" << false;
    // The dialog hands its folder back however it closes: a window manager's close is "&OK".
    QTest::newRow("close request") << "close" << true;
    // While OK has the focus the bare letter is enough to press it. In the list, the next row, the
    // same letter must not close the dialog; there it takes Alt.
    QTest::newRow("O alone on OK") << "O" << true;
    QTest::newRow("O alone in the folder list") << "O in list" << false;
    QTest::newRow("Enter on OK") << "Enter" << true;
    QTest::newRow("Space on OK") << "Space" << true;
    QTest::newRow("Alt+O") << "Alt+O" << true;
    QTest::newRow("Alt+O from the folder list") << "Alt+O in list" << true;
    QTest::newRow("click on OK") << "click" << true;
}

void SelectDirFormTest::closesOnlyThroughOk()
{
    QFETCH(QString, action);
    QFETCH(bool, closes);

    const auto dialog = showDialog();
    QWidget* const ok = dialog->SDButtonOK;
    QWidget* const list = dialog->DirectoryListBox;
    if (action.endsWith(QLatin1String("in list")))
        list->setFocus();
    // Keys go to the widget with the focus, as typed ones do, so the list gets its chance at them
    // before the dialog. An action that matches none of these words ends up as a click on OK.
    if (action.startsWith(QLatin1String("Esc")))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else if (action == QLatin1String("close"))
        dialog->close();
    else if (action == QLatin1String("Enter"))
        QTest::keyClick(ok, Qt::Key_Return);
    else if (action == QLatin1String("Space"))
        QTest::keyClick(ok, Qt::Key_Space);
    else if (action.startsWith(QLatin1String("Alt+O")))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    else if (action.startsWith(QLatin1String("O")))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O);
    else
        QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog->isVisible(), !closes);
    // Keys in the list act on the list only: Esc there moved nothing.
    QCOMPARE(dialog->DirEdit->text(), path("Musica"));
}

void SelectDirFormTest::opensAtTheCurrentDirectory()
{
    const auto dialog = showDialog();
    const QString musica = path("Musica");
    QCOMPARE(dialog->DirectoryListBox->directory(), musica);
    QCOMPARE(dialog->DirEdit->text(), musica);
    // The chain from the root, the folder shown, then its subfolders without regard to case;
    // hidden folders and files are left out.
    const QStringList expected = chainTo(musica) + QStringList{"Alpha", "beta", "Gamma"};
    QCOMPARE(itemTexts(*dialog->DirectoryListBox), expected);
    // Highlighted; it becomes the current line once the list has the focus.
    QCOMPARE(dialog->DirectoryListBox->item(dialog->DirectoryListBox->highlightedRow())->text(),
             QStringLiteral("Musica"));
}

void SelectDirFormTest::handsBackTheFolderShown_data()
{
    // An item "<parent>" stands for the temporary folder, whose name is known only at run time. An
    // empty handedBack means that folder itself.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("handedBack"); // relative to the temporary folder, or absolute

    QTest::newRow("closed at once") << "none"
                                    << ""
                                    << "Musica";
    QTest::newRow("subfolder by double-click") << "double-click"
                                               << "Alpha"
                                               << "Musica/Alpha";
    QTest::newRow("subfolder by Enter") << "Enter"
                                        << "Gamma"
                                        << "Musica/Gamma";
    QTest::newRow("single click only highlights") << "click"
                                                  << "beta"
                                                  << "Musica";
    QTest::newRow("up the chain") << "double-click"
                                  << "<parent>"
                                  << "";
    QTest::newRow("the root stays /") << "double-click"
                                      << "/"
                                      << "/";
}

void SelectDirFormTest::handsBackTheFolderShown()
{
    QFETCH(QString, action);
    QFETCH(QString, item);
    QFETCH(QString, handedBack);

    // Text that no dialog would give, so that even the row which moves nowhere proves that the
    // hand-back replaced it.
    main_->DirEdit->setText(QStringLiteral("typed by hand"));
    auto dialog = showDialog();
    TDirectoryListBox& list = *dialog->DirectoryListBox;
    // The line above "Musica" in the list: for /tmp/x this is "x". A path with a slash at its end
    // would give an empty name here.
    if (item == QLatin1String("<parent>"))
        item = QString::fromStdString(std::filesystem::path(dir_->path()).filename().string());
    if (action == QLatin1String("double-click")) {
        doubleClick(list, item);
    } else if (action == QLatin1String("Enter")) {
        // The click only highlights the line; Enter then opens the highlighted one.
        singleClick(list, item);
        QTest::keyClick(list.viewport(), Qt::Key_Return);
    } else if (action == QLatin1String("click")) {
        singleClick(list, item);
        QCOMPARE(list.currentItem()->text(), item);
    }
    // With the temporary folder at /tmp/x, "Musica/Alpha" becomes "/tmp/x/Musica/Alpha", an empty
    // text becomes "/tmp/x" without a slash at the end, and "/" stays as it is.
    const QString expected = handedBack.startsWith(QLatin1Char('/'))
        ? handedBack
        : QString::fromStdString(dir_->path()) + (handedBack.isEmpty() ? "" : "/") + handedBack;
    QCOMPARE(dialog->DirEdit->text(), expected);
    QCOMPARE(currentDirectory(), expected);

    // No row closes the dialog itself; destroying it is enough to hand the folder back.
    dialog.reset();
    QCOMPARE(main_->DirEdit->text(), expected);
}

std::vector<Volume> SelectDirFormTest::sampleVolumes()
{
    // "Chiavetta" is left out here, and that is what makes the third volume below unreachable.
    for (const char* folder : {"UnoVol/Sotto", "UnoVol/Chiave/Dentro", "DueVol/Cartella"})
        dir_->mkdir(folder);
    // The position in this list is the N of a "volume:N" step. The last volume lies inside the
    // first, so a folder under UnoVol/Chiave is below both roots and has to be counted to the
    // deeper one, number 3.
    return {{path("UnoVol").toStdString(), "UNO", VolumeKind::Fixed},
            {path("DueVol").toStdString(), "", VolumeKind::Network},
            {path("Chiavetta").toStdString(), "", VolumeKind::Removable},
            {path("UnoVol/Chiave").toStdString(), "USB", VolumeKind::Removable}};
}

// A step that fails opens a modal report, and the call does not return until that is answered.
// Callers that expect a failure therefore need a ModalAnswerer alive.
void SelectDirFormTest::runStep(TSelectDirForm& dialog, const QString& step)
{
    // Takes all that follows the first colon: "gone:UnoVol/Sotto" gives "UnoVol/Sotto".
    const QString argument = step.section(QLatin1Char(':'), 1);
    if (step.startsWith(QLatin1String("open:"))) {
        doubleClick(*dialog.DirectoryListBox, argument);
    } else if (step.startsWith(QLatin1String("enter:"))) {
        singleClick(*dialog.DirectoryListBox, argument);
        QTest::keyClick(dialog.DirectoryListBox->viewport(), Qt::Key_Return);
    } else if (step.startsWith(QLatin1String("volume:"))) {
        dialog.DriveComboBox->setCurrentIndex(argument.toInt());
    } else if (step.startsWith(QLatin1String("gone:"))) {
        // The dialog is not told, so its list keeps the line and a later step can try to open a
        // folder that no longer exists.
        std::filesystem::remove_all(*dir_ / argument.toStdString());
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

// Compares the widgets with the navigation object behind the list rather than with fixed texts, so
// it holds after any step, a failed one included.
void SelectDirFormTest::checkShowsTheNavigation(const TSelectDirForm& dialog, const QString& after)
{
    const brimsel::forms::FolderNavigation& navigation = dialog.DirectoryListBox->navigation();
    QStringList lines;
    // The navigation keeps names as the file system has them; the codec turns them into the text
    // the list shows.
    for (const brimsel::forms::FolderItem& item : navigation.items())
        lines << QString::fromStdString(brimsel::forms::shownName(item.text, codec_));
    const QString shown = QString::fromStdString(brimsel::forms::shownPath(navigation.directory(), codec_));
    // QFAIL returns from the lambda only, so the remaining checks still run and the caller has to
    // ask whether the test failed.
    const auto check = [&after](bool holds, const char* what) {
        if (!holds)
            QFAIL(qPrintable(QStringLiteral("after %1: %2").arg(after, QLatin1String(what))));
    };
    check(itemTexts(*dialog.DirectoryListBox) == lines, "the list's lines");
    check(dialog.DriveComboBox->count() == static_cast<int>(navigation.volumes().size()), "the volumes");
    check(dialog.DriveComboBox->currentIndex() == navigation.selectedVolume(), "the volume shown");
    check(dialog.DirEdit->text() == shown, "the folder in DirEdit");
    check(currentDirectory() == QString::fromStdString(navigation.directory()), "the current directory");
}

void SelectDirFormTest::movesShowWhatTheSharedNavigationHolds_data()
{
    // Steps are split at spaces, so a folder named in one cannot have a space in its name.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("folder"); // where it ends, under the temporary folder
    QTest::addColumn<int>("volume");     // the volume the selector shows at the end
    QTest::addColumn<int>("changes");    // how often DirectoryListBoxChange ran
    QTest::addColumn<QStringList>("reports");

    const QStringList none;
    const QStringList notFound{QStringLiteral("File not found.")};
    QTest::newRow("list: a subfolder by Enter, then up the chain") << "enter:Sotto open:UnoVol"
                                                                   << "UnoVol" << 0 << 2 << none;
    QTest::newRow("list: into a stick mounted below, the selector follows") << "open:Chiave"
                                                                            << "UnoVol/Chiave" << 3 << 1 << none;
    // Opening the folder already shown is neither a change nor a failure.
    QTest::newRow("list: the folder shown, opened again") << "open:UnoVol"
                                                          << "UnoVol" << 0 << 0 << none;
    QTest::newRow("list: a folder gone since it was listed") << "gone:UnoVol/Sotto open:Sotto"
                                                             << "UnoVol" << 0 << 0 << notFound;
    // The five changes are UnoVol/Sotto, DueVol, DueVol/Cartella, back to UnoVol/Sotto, and back
    // to DueVol/Cartella. The last two show that a volume returns to its last folder and not to
    // its root.
    QTest::newRow("selector: each volume goes back to its last folder")
        << "open:Sotto volume:1 open:Cartella volume:0 volume:1"
        << "DueVol/Cartella" << 1 << 5 << none;
    // The selector and the folder part here: the selector stays on 2 while the list, DirEdit and
    // the current directory stay at UnoVol.
    QTest::newRow("selector: a volume that cannot be reached stays chosen") << "volume:2"
                                                                            << "UnoVol" << 2 << 0 << notFound;
    // Qt raises nothing for the volume already chosen, as the classic selector does nothing.
    QTest::newRow("selector: the same unreachable volume again") << "volume:2 volume:2"
                                                                 << "UnoVol" << 2 << 0 << notFound;
    // The list never left UnoVol, so going back to volume 0 counts no change and adds no second
    // report.
    QTest::newRow("selector: the list's own volume puts it right") << "volume:2 volume:0"
                                                                   << "UnoVol" << 0 << 0 << notFound;
}

void SelectDirFormTest::movesShowWhatTheSharedNavigationHolds()
{
    QFETCH(QString, steps);
    QFETCH(QString, folder);
    QFETCH(int, volume);
    QFETCH(int, changes);
    QFETCH(QStringList, reports);

    // Locals are destroyed in reverse order, so the dialog goes before the state and the volumes
    // it was built on.
    ChosenVolumes volumes(sampleVolumes());
    changeDirectory(path("UnoVol"));
    brimsel::ui::FolderDialogState state(volumes, codec_);
    auto dialog = showDialog(state);
    checkShowsTheNavigation(*dialog, QStringLiteral("opening"));
    // Connected after the dialog has opened, so that only the changes made by the steps are
    // counted.
    QSignalSpy changed(dialog->DirectoryListBox, &TDirectoryListBox::changed);
    // More answers than a row needs. Steps left over are no failure; the reports seen are compared
    // with the table further down.
    ModalAnswerer answerer({"OK", "OK", "OK"});

    for (const QString& step : steps.split(QLatin1Char(' '))) {
        const int changesBefore = changed.count();
        runStep(*dialog, step);
        checkShowsTheNavigation(*dialog, step);
        if (QTest::currentTestFailed())
            return;
        // After a step that reached a folder the highlight must be on the folder shown. After any
        // other step it is wherever the user's click left it, so it is not compared.
        if (changed.count() != changesBefore)
            QCOMPARE(dialog->DirectoryListBox->highlightedRow(), dialog->DirectoryListBox->navigation().shownItem());
    }

    QCOMPARE(dialog->DirEdit->text(), path(folder.toUtf8().constData()));
    QCOMPARE(dialog->DriveComboBox->currentIndex(), volume);
    QCOMPARE(changed.count(), changes);
    QStringList seen;
    for (const brimsel::test::SeenModal& report : answerer.seen()) {
        QCOMPARE(report.caption, QStringLiteral("Brimsel v1.0"));
        QCOMPARE(report.icon, QMessageBox::Critical);
        seen << report.text;
    }
    QCOMPARE(seen, reports);
    // The hand-back happens at the latest here, so the main window's text is read afterwards.
    dialog.reset();
    QCOMPARE(main_->DirEdit->text(), path(folder.toUtf8().constData()));
}

void SelectDirFormTest::readsNoFolderUntilShown()
{
    ChosenVolumes volumes(sampleVolumes());
    changeDirectory(path("UnoVol"));
    brimsel::ui::FolderDialogState state(volumes, codec_);
    // Built but not shown: at this point the dialog has asked for no volumes and has no child
    // widgets.
    TSelectDirForm dialog(state, main_->folderHandBack(), main_.get());
    QCOMPARE(volumes.volumesAsked(), 0);
    QVERIFY(dialog.findChildren<QWidget*>().isEmpty());

    dialog.show();
    // Showing must ask for the volumes once, not once for each control that uses them.
    QCOMPARE(volumes.volumesAsked(), 1);
    QCOMPARE(dialog.DirEdit->text(), path("UnoVol"));
    QCOMPARE(dialog.DriveComboBox->currentText(), path("UnoVol") + QStringLiteral(" [UNO]"));
}

// Both dialogs share one state, and it is the state that carries each volume's folder from the
// first to the second. The block ends the first dialog before the next one opens. Volume 0 returns
// to UnoVol/Sotto although no step opened that folder: it was the current directory when the first
// dialog came up.
void SelectDirFormTest::aLaterDialogGoesBackToEachVolumesFolder()
{
    ChosenVolumes volumes(sampleVolumes());
    changeDirectory(path("UnoVol/Sotto"));
    brimsel::ui::FolderDialogState state(volumes, codec_);
    {
        const auto dialog = showDialog(state);
        runStep(*dialog, QStringLiteral("volume:1"));
        runStep(*dialog, QStringLiteral("open:Cartella"));
    }
    const auto dialog = showDialog(state);
    QCOMPARE(dialog->DirEdit->text(), path("DueVol/Cartella"));
    runStep(*dialog, QStringLiteral("volume:0"));
    QCOMPARE(dialog->DirEdit->text(), path("UnoVol/Sotto"));
}

void SelectDirFormTest::nextDialogOpensWhereTheLastClosed()
{
    main_->show();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    QString secondOpenedAt;
    // A click on SpeedButton1 does not return until its dialog has closed, so what happens inside
    // each dialog has to be scripted beforehand. The cast to a reference throws if some other
    // window comes up.
    ModalAnswerer answerer({ModalAnswerer::Action([](QWidget& modal) {
                                auto& dialog = dynamic_cast<TSelectDirForm&>(modal);
                                doubleClick(*dialog.DirectoryListBox, QStringLiteral("Alpha"));
                                dialog.SDButtonOK->click();
                            }),
                            ModalAnswerer::Action([&secondOpenedAt](QWidget& modal) {
                                auto& dialog = dynamic_cast<TSelectDirForm&>(modal);
                                secondOpenedAt = dialog.DirEdit->text();
                                QTest::keyClick(dialog.SDButtonOK, Qt::Key_Return);
                            })});

    QTest::mouseClick(main_->SpeedButton1, Qt::LeftButton);
    QCOMPARE(main_->DirEdit->text(), path("Musica/Alpha"));
    // A path typed meanwhile does not move the next dialog, and is overwritten when it closes.
    main_->DirEdit->setText(path("Altro"));
    QTest::mouseClick(main_->SpeedButton1, Qt::LeftButton);

    // Exactly two windows: the two dialogs and no error report.
    QCOMPARE(answerer.seen().size(), std::size_t{2});
    QCOMPARE(answerer.unexpected(), 0);
    QCOMPARE(secondOpenedAt, path("Musica/Alpha"));
    QCOMPARE(main_->DirEdit->text(), path("Musica/Alpha"));
    QCOMPARE(currentDirectory(), path("Musica/Alpha"));
    // A closed dialog must not stay behind as a child of the main window, or they would pile up
    // with each click.
    QVERIFY(main_->findChildren<TSelectDirForm*>().isEmpty());
}

// The dialog is owned by the main window alone and is never shown. Destroying the window must make
// it hand back its folder once, while DirEdit still exists to take the text.
void SelectDirFormTest::aDialogTheMainWindowStillOwnsHandsBackAsItGoes()
{
    auto* const dialog = new TSelectDirForm(main_->folderDialogs(), main_->folderHandBack(), main_.get());
    QStringList handedBack;
    connect(main_->DirEdit, &QLineEdit::textChanged, this, [&handedBack](const QString& text) { handedBack << text; });
    // Turns null when the dialog is deleted, which proves that the main window took it along.
    QPointer<TSelectDirForm> watched(dialog);

    main_.reset();

    QVERIFY(!watched);
    QCOMPARE(handedBack, QStringList{path("Musica")});
}

void SelectDirFormTest::aLatin1FolderIsShownOpenedAndHandedBack()
{
    // The byte E9 is é in Latin-1 but not valid UTF-8 by itself, so the text shown and the bytes
    // of the name differ. The slash also ends the hex escape, which would otherwise swallow any
    // hex digits that followed.
    dir_->mkdir("Musica/Caf\xE9/CD1");
    const QString shown = path("Musica") + QStringLiteral("/Caf\u00E9");
    auto dialog = showDialog();
    TDirectoryListBox& list = *dialog->DirectoryListBox;
    QVERIFY(itemTexts(list).contains(QStringLiteral("Caf\u00E9")));
    // Nothing should need an answer. It is here so that an unexpected error report fails the next
    // check instead of blocking the test.
    ModalAnswerer answerer({"OK"});
    doubleClick(list, QStringLiteral("Caf\u00E9"));
    QCOMPARE(answerer.seen().size(), std::size_t{0});
    QCOMPARE(dialog->DirEdit->text(), shown);
    // Compares bytes: the process must be in the folder that exists, not in one named by the UTF-8
    // form of the text shown.
    QCOMPARE(fileSystem_.currentDirectory(), *dir_ / "Musica/Caf\xE9");
    dialog.reset();
    QCOMPARE(main_->DirEdit->text(), shown);
    // The request must carry the folder's real bytes, although DirEdit holds only the readable
    // text.
    QCOMPARE(main_->buildRequest().destination, *dir_ / "Musica/Caf\xE9");
    // Typed on by hand below the folder handed back, and typed whole.
    main_->DirEdit->setText(shown + QStringLiteral("/CD1"));
    // The part handed back keeps its real bytes, and what was typed is added below it.
    QCOMPARE(main_->buildRequest().destination, *dir_ / "Musica/Caf\xE9/CD1");
    // A window that was handed nothing finds the folder the typed text shows.
    brimsel::ui::TMainForm typedBy(fileSystem_, codec_);
    typedBy.DirEdit->setText(shown);
    QCOMPARE(typedBy.buildRequest().destination, *dir_ / "Musica/Caf\xE9");
}

void SelectDirFormTest::startingInALatin1FolderHandsBackAPathTheCommandTakes()
{
    dir_->mkdir("Musica/Caf\xE9/Album");
    // Goes to the file system directly, since the helper takes a QString and would turn the byte
    // E9 into something else.
    QVERIFY(!fileSystem_.changeDirectory(*dir_ / "Musica/Caf\xE9"));
    main_->show();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    // The first step closes the folder dialog and the second answers the message that SpeedButton2
    // brings up.
    ModalAnswerer answerer(
        {ModalAnswerer::Action([](QWidget& modal) { dynamic_cast<TSelectDirForm&>(modal).SDButtonOK->click(); }),
         "OK"});
    QTest::mouseClick(main_->SpeedButton1, Qt::LeftButton);
    QCOMPARE(main_->DirEdit->text(), path("Musica") + QStringLiteral("/Caf\u00E9"));
    QTest::mouseClick(main_->SpeedButton2, Qt::LeftButton);
    // A different count ends the test here, so the index 1 below is always valid.
    QCOMPARE(answerer.seen().size(), std::size_t{2});
    QCOMPARE(answerer.seen()[1].text, QStringLiteral("Creazione del file ALBUMS.INF effettuata con successo."));
    // The file must be in the folder with the original byte name; a success message alone would
    // not show where it was written.
    QVERIFY(std::filesystem::exists(*dir_ / "Musica/Caf\xE9/ALBUMS.INF"));
}

void SelectDirFormTest::aLongNameShowsWholeInATooltip()
{
    const QString longName = QStringLiteral("Una raccolta dal nome molto lungo che non entra nella lista");
    dir_->mkdir("Musica/" + longName.toStdString());
    const auto dialog = showDialog();
    // The lookup also proves that the item keeps its full text, however little of it the list has
    // room to draw.
    QListWidgetItem* item = itemNamed(*dialog->DirectoryListBox, longName);
    QVERIFY(item);
    QCOMPARE(item->toolTip(), longName);
}

QTEST_MAIN(SelectDirFormTest)
#include "SelectDirFormTest.moc"
