// The folder dialog: its shape, how it closes, what it lists, what it hands back to the main
// window, and how it behaves when a move fails. Every case moves the process's current
// directory through real folders in a temporary folder.
#include "ui/SelectDirForm.h"
#include "ModalAnswerer.h"
#include "OpenCodec.h"
#include "TempDir.h"
#include "platform/AnsiCodec.h"
#include "platform/FakeFileSystem.h"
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
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <memory>

using brimsel::platform::Volume;
using brimsel::platform::VolumeKind;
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

QListWidgetItem* itemNamed(const TDirectoryListBox& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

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
    QStringList chain{QStringLiteral("/")};
    chain += path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return chain;
}

} // namespace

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
    void openingTheShownFolderChangesNothing();
    void failedFolderOpeningChangesNothing();
    void failedDriveChangeLeavesTheListWhereItWas();
    void driveReturnsToItsLastFolder();
    void selectorFollowsTheListToAnotherVolume();
    void nextDialogOpensWhereTheLastClosed();
    void aFolderThatMayNotBeEnteredIsReported();
    void aVanishedFolderOpensAtTheNearestOneAbove();
    void aDriveWhoseLastFolderVanishedGoesToTheNearestAbove();
    void aLatin1FolderIsShownOpenedAndHandedBack();
    void startingInALatin1FolderHandsBackAPathTheCommandTakes();
    void aLongNameShowsWholeInATooltip();

private:
    QString path(const char* relative) const { return QString::fromStdString(*dir_ / relative); }
    QString currentDirectory() const { return QString::fromStdString(fileSystem_.currentDirectory()); }
    void changeDirectory(const QString& path) { QVERIFY(!fileSystem_.changeDirectory(path.toStdString())); }
    std::unique_ptr<TSelectDirForm> showDialog(brimsel::ui::FolderDialogState& state);
    std::unique_ptr<TSelectDirForm> showDialog() { return showDialog(main_->folderDialogs()); }
    void useVolumes(std::vector<Volume> volumes);

    brimsel::platform::NativeFileSystem fileSystem_;
    brimsel::platform::AnsiCodec codec_ = brimsel::test::openCodec();
    std::unique_ptr<brimsel::ui::TMainForm> main_;
    std::unique_ptr<TempDir> dir_;
    QString startDirectory_;
};

void SelectDirFormTest::initTestCase()
{
    brimsel::ui::setApplicationTitle(QStringLiteral("Brimsel v1.0"));
    startDirectory_ = currentDirectory();
}

void SelectDirFormTest::init()
{
    dir_ = std::make_unique<TempDir>();
    for (const char* folder : {"Musica/Alpha/Interno", "Musica/beta", "Musica/Gamma", "Musica/.nascosta", "Altro"})
        dir_->mkdir(folder);
    dir_->write("Musica/file.mp3");
    changeDirectory(path("Musica"));
    main_ = std::make_unique<brimsel::ui::TMainForm>(fileSystem_, codec_);
    QCOMPARE(brimsel::ui::MainForm, main_.get());
}

void SelectDirFormTest::cleanup()
{
    brimsel::test::closeLeftoverModals();
    main_.reset();
    changeDirectory(startDirectory_);
    dir_.reset();
}

std::unique_ptr<TSelectDirForm> SelectDirFormTest::showDialog(brimsel::ui::FolderDialogState& state)
{
    auto dialog = std::make_unique<TSelectDirForm>(state, main_.get());
    dialog->show();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        qWarning("the dialog did not become active");
    return dialog;
}

void SelectDirFormTest::useVolumes(std::vector<Volume> volumes)
{
    main_->folderDialogs().setVolumeSource([volumes] { return volumes; });
}

void SelectDirFormTest::hasNoCaptionNoButtonsAndFixedControls()
{
    const auto dialog = showDialog();
    QVERIFY(dialog->windowTitle().trimmed().isEmpty());
    const Qt::WindowFlags flags = dialog->windowFlags();
    for (const Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint,
                                        Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY(!(flags & button));
    QCOMPARE(dialog->size(), QSize(306, 271));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());

    const struct {
        QWidget* control;
        QRect geometry;
    } layout[] = {
        {dialog->SDButtonOK, {117, 243, 75, 25}},      {dialog->DriveComboBox, {2, 220, 303, 19}},
        {dialog->DirectoryListBox, {2, 41, 303, 177}}, {dialog->DirEdit, {2, 17, 303, 21}},
        {dialog->StaticText1, {3, 0, 145, 17}},
    };
    for (const auto& [control, geometry] : layout)
        QCOMPARE(control->geometry(), geometry);

    QCOMPARE(dialog->SDButtonOK->text(), QStringLiteral("&OK"));
    QVERIFY(!dialog->SDButtonOK->isDefault());
    QCOMPARE(dialog->StaticText1->text(), QStringLiteral("Directory di destinazione"));
    QVERIFY(QFontInfo(dialog->StaticText1->font()).bold());
    QVERIFY(dialog->StaticText1->sizeHint().width() <= 145);
    QVERIFY(dialog->DirEdit->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), dialog->SDButtonOK);
    const QPoint offset = dialog->frameGeometry().center() - dialog->screen()->availableGeometry().center();
    QVERIFY(offset.manhattanLength() <= 2);
}

void SelectDirFormTest::closesOnlyThroughOk_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Esc") << "Esc" << false;
    QTest::newRow("Esc in the folder list") << "Esc in list" << false;
    // The dialog hands its folder back however it closes: a window manager's close is "&OK".
    QTest::newRow("close request") << "close" << true;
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
    QCOMPARE(dialog->DirectoryListBox->currentItem()->text(), QStringLiteral("Musica"));
}

void SelectDirFormTest::handsBackTheFolderShown_data()
{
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

    main_->DirEdit->setText(QStringLiteral("typed by hand"));
    auto dialog = showDialog();
    TDirectoryListBox& list = *dialog->DirectoryListBox;
    if (item == QLatin1String("<parent>"))
        item = QString::fromStdString(std::filesystem::path(dir_->path()).filename().string());
    if (action == QLatin1String("double-click")) {
        doubleClick(list, item);
    } else if (action == QLatin1String("Enter")) {
        singleClick(list, item);
        QTest::keyClick(list.viewport(), Qt::Key_Return);
    } else if (action == QLatin1String("click")) {
        singleClick(list, item);
        QCOMPARE(list.currentItem()->text(), item);
    }
    const QString expected = handedBack.startsWith(QLatin1Char('/'))
        ? handedBack
        : QString::fromStdString(dir_->path()) + (handedBack.isEmpty() ? "" : "/") + handedBack;
    QCOMPARE(dialog->DirEdit->text(), expected);
    QCOMPARE(currentDirectory(), expected);

    dialog.reset();
    QCOMPARE(main_->DirEdit->text(), expected);
}

void SelectDirFormTest::openingTheShownFolderChangesNothing()
{
    const auto dialog = showDialog();
    QSignalSpy changed(dialog->DirectoryListBox, &TDirectoryListBox::changed);
    const QStringList before = itemTexts(*dialog->DirectoryListBox);
    doubleClick(*dialog->DirectoryListBox, QStringLiteral("Musica"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(itemTexts(*dialog->DirectoryListBox), before);
    QCOMPARE(dialog->DirEdit->text(), path("Musica"));
}

void SelectDirFormTest::failedFolderOpeningChangesNothing()
{
    auto dialog = showDialog();
    TDirectoryListBox& list = *dialog->DirectoryListBox;
    QSignalSpy changed(&list, &TDirectoryListBox::changed);
    const QStringList before = itemTexts(list);
    // The folder goes after the list has read it.
    std::filesystem::remove(*dir_ / "Musica/beta");

    ModalAnswerer answerer({"OK"});
    doubleClick(list, QStringLiteral("beta"));

    QCOMPARE(answerer.seen().size(), std::size_t{1});
    QCOMPARE(answerer.seen()[0].caption, QStringLiteral("Brimsel v1.0"));
    QCOMPARE(answerer.seen()[0].text, QStringLiteral("File not found."));
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::Critical);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(itemTexts(list), before);
    QCOMPARE(dialog->DirEdit->text(), path("Musica"));
    QCOMPARE(currentDirectory(), path("Musica"));
    QVERIFY(dialog->isVisible());
    dialog.reset();
    QCOMPARE(main_->DirEdit->text(), path("Musica"));
}

void SelectDirFormTest::failedDriveChangeLeavesTheListWhereItWas()
{
    dir_->mkdir("Dati");
    useVolumes({{dir_->path(), "CASA", VolumeKind::Fixed},
                {path("Dati").toStdString(), "DATI", VolumeKind::Fixed},
                {path("Chiavetta").toStdString(), "", VolumeKind::Removable}});
    const auto dialog = showDialog();
    brimsel::ui::TDriveComboBox& drives = *dialog->DriveComboBox;
    TDirectoryListBox& list = *dialog->DirectoryListBox;
    QCOMPARE(drives.count(), 3);
    QCOMPARE(drives.itemText(1), path("Dati") + QStringLiteral(" [DATI]"));
    QCOMPARE(drives.currentIndex(), 0);
    QSignalSpy changed(&list, &TDirectoryListBox::changed);
    const QStringList before = itemTexts(list);
    ModalAnswerer answerer({"OK"});

    drives.setCurrentIndex(2);
    QCOMPARE(answerer.seen().size(), std::size_t{1});
    QCOMPARE(answerer.seen()[0].text, QStringLiteral("File not found."));
    QCOMPARE(drives.currentIndex(), 2);
    QCOMPARE(itemTexts(list), before);
    QCOMPARE(dialog->DirEdit->text(), path("Musica"));
    QCOMPARE(currentDirectory(), path("Musica"));
    QCOMPARE(changed.count(), 0);

    // The same volume again: nothing happens.
    drives.setCurrentIndex(2);
    QCOMPARE(answerer.seen().size(), std::size_t{1});
    // The list's own volume: the selector is right again, the list stays.
    drives.setCurrentIndex(0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(currentDirectory(), path("Musica"));
    // Another volume that can be reached moves the list to its root.
    drives.setCurrentIndex(1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(dialog->DirEdit->text(), path("Dati"));
    QCOMPARE(currentDirectory(), path("Dati"));
    QCOMPARE(answerer.seen().size(), std::size_t{1});
}

void SelectDirFormTest::driveReturnsToItsLastFolder()
{
    dir_->mkdir("UnoVol/Sotto");
    dir_->mkdir("DueVol/Cartella");
    useVolumes({{path("UnoVol").toStdString(), "", VolumeKind::Fixed},
                {path("DueVol").toStdString(), "", VolumeKind::Network}});
    changeDirectory(path("UnoVol/Sotto"));
    {
        const auto dialog = showDialog();
        brimsel::ui::TDriveComboBox& drives = *dialog->DriveComboBox;
        QCOMPARE(drives.currentIndex(), 0);
        drives.setCurrentIndex(1);
        QCOMPARE(dialog->DirEdit->text(), path("DueVol"));
        doubleClick(*dialog->DirectoryListBox, QStringLiteral("Cartella"));
        drives.setCurrentIndex(0);
        QCOMPARE(dialog->DirEdit->text(), path("UnoVol/Sotto"));
        drives.setCurrentIndex(1);
        QCOMPARE(dialog->DirEdit->text(), path("DueVol/Cartella"));
    }
    // A later dialog, in the same process, remembers where each volume was left.
    const auto dialog = showDialog();
    QCOMPARE(dialog->DirEdit->text(), path("DueVol/Cartella"));
    dialog->DriveComboBox->setCurrentIndex(0);
    QCOMPARE(dialog->DirEdit->text(), path("UnoVol/Sotto"));
}

void SelectDirFormTest::selectorFollowsTheListToAnotherVolume()
{
    dir_->mkdir("Montato/Dentro");
    useVolumes({{"/", "", VolumeKind::Fixed}, {path("Montato").toStdString(), "USB", VolumeKind::Removable}});
    changeDirectory(QString::fromStdString(dir_->path()));
    const auto dialog = showDialog();
    QCOMPARE(dialog->DriveComboBox->currentIndex(), 0);
    doubleClick(*dialog->DirectoryListBox, QStringLiteral("Montato"));
    QCOMPARE(dialog->DriveComboBox->currentIndex(), 1);
    QCOMPARE(dialog->DriveComboBox->currentText(), path("Montato"));
    doubleClick(*dialog->DirectoryListBox,
                QString::fromStdString(std::filesystem::path(dir_->path()).filename().string()));
    QCOMPARE(dialog->DriveComboBox->currentIndex(), 0);
}

void SelectDirFormTest::nextDialogOpensWhereTheLastClosed()
{
    main_->show();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    QString secondOpenedAt;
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

    QCOMPARE(answerer.seen().size(), std::size_t{2});
    QCOMPARE(answerer.unexpected(), 0);
    QCOMPARE(secondOpenedAt, path("Musica/Alpha"));
    QCOMPARE(main_->DirEdit->text(), path("Musica/Alpha"));
    QCOMPARE(currentDirectory(), path("Musica/Alpha"));
    QVERIFY(main_->findChildren<TSelectDirForm*>().isEmpty());
}

void SelectDirFormTest::aFolderThatMayNotBeEnteredIsReported()
{
    // Tests run as root, for whom every real folder may be entered.
    brimsel::platform::FakeFileSystem fake;
    fake.addFolder("/Musica");
    fake.addFolder("/Musica/Chiusa");
    fake.makeUnlistable("/Musica/Chiusa", brimsel::platform::FakeFileSystem::AccessDenied);
    QVERIFY(!fake.changeDirectory("/Musica"));
    fake.setVolumes({{"/", "", VolumeKind::Fixed}});
    brimsel::ui::FolderDialogState state(fake, codec_);
    auto dialog = showDialog(state);
    QCOMPARE(itemTexts(*dialog->DirectoryListBox), (QStringList{"/", "Musica", "Chiusa"}));

    ModalAnswerer answerer({"OK"});
    doubleClick(*dialog->DirectoryListBox, QStringLiteral("Chiusa"));
    QCOMPARE(answerer.seen().size(), std::size_t{1});
    QCOMPARE(answerer.seen()[0].text, QStringLiteral("File access denied."));
    QCOMPARE(dialog->DirEdit->text(), QStringLiteral("/Musica"));
    QCOMPARE(fake.currentDirectory(), "/Musica");
    dialog.reset();
    QCOMPARE(main_->DirEdit->text(), QStringLiteral("/Musica"));
}

void SelectDirFormTest::aVanishedFolderOpensAtTheNearestOneAbove()
{
    main_->show();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    ModalAnswerer answerer({ModalAnswerer::Action([](QWidget& modal) {
                                auto& dialog = dynamic_cast<TSelectDirForm&>(modal);
                                doubleClick(*dialog.DirectoryListBox, QStringLiteral("Alpha"));
                                doubleClick(*dialog.DirectoryListBox, QStringLiteral("Interno"));
                                dialog.SDButtonOK->click();
                            }),
                            ModalAnswerer::Action([this](QWidget& modal) {
                                auto& dialog = dynamic_cast<TSelectDirForm&>(modal);
                                QCOMPARE(dialog.DirEdit->text(), path("Musica/Alpha"));
                                QCOMPARE(itemTexts(*dialog.DirectoryListBox), chainTo(path("Musica/Alpha")));
                                // The root is still there to be chosen.
                                doubleClick(*dialog.DirectoryListBox, QStringLiteral("/"));
                                QCOMPARE(dialog.DirEdit->text(), QStringLiteral("/"));
                                dialog.SDButtonOK->click();
                            })});
    QTest::mouseClick(main_->SpeedButton1, Qt::LeftButton);
    QCOMPARE(main_->DirEdit->text(), path("Musica/Alpha/Interno"));
    // The folder the process stands in goes, with the one it was in.
    std::filesystem::remove(*dir_ / "Musica/Alpha/Interno");
    QCOMPARE(currentDirectory(), QString());

    QTest::mouseClick(main_->SpeedButton1, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), std::size_t{2});
    QCOMPARE(answerer.unexpected(), 0);
    QCOMPARE(main_->DirEdit->text(), QStringLiteral("/"));
    QCOMPARE(currentDirectory(), QStringLiteral("/"));
}

void SelectDirFormTest::aDriveWhoseLastFolderVanishedGoesToTheNearestAbove()
{
    dir_->mkdir("UnoVol/Sotto/Giu");
    dir_->mkdir("DueVol");
    useVolumes(
        {{path("UnoVol").toStdString(), "", VolumeKind::Fixed}, {path("DueVol").toStdString(), "", VolumeKind::Fixed}});
    changeDirectory(path("UnoVol/Sotto/Giu"));
    const auto dialog = showDialog();
    dialog->DriveComboBox->setCurrentIndex(1);
    QCOMPARE(dialog->DirEdit->text(), path("DueVol"));
    std::filesystem::remove(*dir_ / "UnoVol/Sotto/Giu");
    ModalAnswerer answerer({"OK"});
    dialog->DriveComboBox->setCurrentIndex(0);
    QCOMPARE(answerer.seen().size(), std::size_t{0});
    QCOMPARE(dialog->DirEdit->text(), path("UnoVol/Sotto"));
    QCOMPARE(currentDirectory(), path("UnoVol/Sotto"));
}

void SelectDirFormTest::aLatin1FolderIsShownOpenedAndHandedBack()
{
    dir_->mkdir("Musica/Caf\xE9/CD1");
    const QString shown = path("Musica") + QStringLiteral("/Caf\u00E9");
    auto dialog = showDialog();
    TDirectoryListBox& list = *dialog->DirectoryListBox;
    QVERIFY(itemTexts(list).contains(QStringLiteral("Caf\u00E9")));
    ModalAnswerer answerer({"OK"});
    doubleClick(list, QStringLiteral("Caf\u00E9"));
    QCOMPARE(answerer.seen().size(), std::size_t{0});
    QCOMPARE(dialog->DirEdit->text(), shown);
    QCOMPARE(fileSystem_.currentDirectory(), *dir_ / "Musica/Caf\xE9");
    dialog.reset();
    QCOMPARE(main_->DirEdit->text(), shown);
    QCOMPARE(main_->buildRequest().destination, *dir_ / "Musica/Caf\xE9");
    // Typed on by hand below the folder handed back, and typed whole.
    main_->DirEdit->setText(shown + QStringLiteral("/CD1"));
    QCOMPARE(main_->buildRequest().destination, *dir_ / "Musica/Caf\xE9/CD1");
    // A window that was handed nothing finds the folder the typed text shows.
    brimsel::ui::TMainForm typedBy(fileSystem_, codec_);
    typedBy.DirEdit->setText(shown);
    QCOMPARE(typedBy.buildRequest().destination, *dir_ / "Musica/Caf\xE9");
}

void SelectDirFormTest::startingInALatin1FolderHandsBackAPathTheCommandTakes()
{
    dir_->mkdir("Musica/Caf\xE9/Album");
    QVERIFY(!fileSystem_.changeDirectory(*dir_ / "Musica/Caf\xE9"));
    main_->show();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    ModalAnswerer answerer(
        {ModalAnswerer::Action([](QWidget& modal) { dynamic_cast<TSelectDirForm&>(modal).SDButtonOK->click(); }),
         "OK"});
    QTest::mouseClick(main_->SpeedButton1, Qt::LeftButton);
    QCOMPARE(main_->DirEdit->text(), path("Musica") + QStringLiteral("/Caf\u00E9"));
    QTest::mouseClick(main_->SpeedButton2, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), std::size_t{2});
    QCOMPARE(answerer.seen()[1].text, QStringLiteral("Creazione del file ALBUMS.INF effettuata con successo."));
    QVERIFY(std::filesystem::exists(*dir_ / "Musica/Caf\xE9/ALBUMS.INF"));
}

void SelectDirFormTest::aLongNameShowsWholeInATooltip()
{
    const QString longName = QStringLiteral("Una raccolta dal nome molto lungo che non entra nella lista");
    dir_->mkdir("Musica/" + longName.toStdString());
    const auto dialog = showDialog();
    QListWidgetItem* item = itemNamed(*dialog->DirectoryListBox, longName);
    QVERIFY(item);
    QCOMPARE(item->toolTip(), longName);
}

QTEST_MAIN(SelectDirFormTest)
#include "SelectDirFormTest.moc"
