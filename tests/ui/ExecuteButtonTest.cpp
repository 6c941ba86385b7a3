// The execute button runs the index build end to end on what the window's controls hold, into
// real temporary folders, with every message dialog answered by script.
#include "ModalAnswerer.h"
#include "OpenCodec.h"
#include "TempDir.h"
#include "platform/AnsiCodec.h"
#include "platform/FakeFileSystem.h"
#include "platform/PosixFileSystem.h"
#include "ui/MainForm.h"
#include "ui/SpeedButton.h"
#include "ui/StandardErrorReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <optional>

using brimsel::test::ModalAnswerer;
using brimsel::test::SeenModal;
using brimsel::test::TempDir;
using brimsel::ui::TMainForm;

namespace {

// The length in bytes of one record, by which the expected sizes below are counted: a title and
// two albums make 3 * 260 = 780 bytes.
constexpr int RecordSize = 260;

// What the question tells below it of an old index whose size is no multiple of a record's.
const QString NotAnIndex = QStringLiteral("Non è un indice valido: la dimensione non è un multiplo di 260 byte.");

// The name stored in record `index` (from 0) of an index file's image.
QString recordName(const std::string& file, int index)
{
    // Record 2 starts at byte 520. A file that is too short ends the test with an exception, from
    // substr or from at(0), instead of giving a wrong name.
    const std::string record = file.substr(static_cast<std::size_t>(index) * RecordSize, RecordSize);
    // The first byte counts the characters of the name. Through unsigned char a count of 128 or
    // more stays positive where plain char is signed.
    const auto length = static_cast<unsigned char>(record.at(0));
    // Bytes past the counted length are ignored. Latin-1 turns one byte into one character, so
    // spaces at the start of a name survive into the comparison.
    return QString::fromLatin1(record.data() + 1, length);
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each row of its data, so
// every run has a new folder and a new window. A slot ending in _data fills the table that its
// namesake reads with QFETCH.
class ExecuteButtonTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void writesTheIndexOfTheFolderTyped();
    void messagesAndAnswers_data();
    void messagesAndAnswers();
    void dialogsLookAsTheCommandAsks();
    void diskFailureGoesToTheErrorReportAndTheWindowCarriesOn_data();
    void diskFailureGoesToTheErrorReportAndTheWindowCarriesOn();
    void anIndexWrittenMeanwhileLeadsToTheQuestion();
    void theQuestionTellsWhatReplacingWouldChange();
    void theSuccessMessageTellsWhatWasLeftOutOrAltered();
    void aLongReportKeepsTheBoxOnTheScreen_data();
    void aLongReportKeepsTheBoxOnTheScreen();

private:
    // The command runs inside this call, its dialogs included, so a ModalAnswerer must hold the
    // answers beforehand. Afterwards the tests read at once what it has seen.
    void click() { QTest::mouseClick(form_->SpeedButton2, Qt::LeftButton); }

    // The window is built on the file layer and the codec. Both are declared before form_, so they
    // are destroyed after it.
    brimsel::platform::PosixFileSystem fileSystem_;
    brimsel::platform::AnsiCodec codec_ = brimsel::test::openCodec();
    std::unique_ptr<TMainForm> form_;
    std::unique_ptr<TempDir> dir_;
};

void ExecuteButtonTest::initTestCase()
{
    // The title belongs to the application and not to one window, so it is set once. The error
    // report shows it as its caption, which the disk failure test compares.
    brimsel::ui::setApplicationTitle(QStringLiteral("Brimsel v1.0"));
}

void ExecuteButtonTest::init()
{
    dir_ = std::make_unique<TempDir>();
    form_ = std::make_unique<TMainForm>(fileSystem_, codec_);
    form_->show();
    // Typed keys need an active window. When this check fails, Qt Test skips the test function.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void ExecuteButtonTest::cleanup()
{
    // A test that stopped at a failed comparison may leave a dialog open. It is closed first, then
    // the window goes, and the folder the window worked on goes last.
    brimsel::test::closeLeftoverModals();
    form_.reset();
    dir_.reset();
}

void ExecuteButtonTest::writesTheIndexOfTheFolderTyped()
{
    // The two disc folders belong to one album and must give one record. Verdi is made before
    // Conte, so the order checked below is by name and not by creation.
    dir_->mkdir("Musica/Verdi - Aida/CD1");
    dir_->mkdir("Musica/Verdi - Aida/CD2");
    dir_->mkdir("Musica/Conte");
    const std::string music = *dir_ / "Musica";

    form_->DirEdit->setFocus();
    QTest::keyClicks(form_->DirEdit, QString::fromStdString(music));
    // The title field is disabled until the box is checked; keys sent to it before that would be
    // lost.
    QTest::mouseClick(form_->TitleCheckBox, Qt::LeftButton);
    // The two leading spaces must reach the index untrimmed.
    QTest::keyClicks(form_->TitleEdit, QStringLiteral("  Classici"));

    ModalAnswerer answerer({"OK"});
    click();

    QCOMPARE(answerer.seen().size(), std::size_t{1});
    QCOMPARE(answerer.seen()[0].text, QStringLiteral("Creazione del file ALBUMS.INF effettuata con successo."));
    const std::string file = brimsel::test::readFile(music + "/ALBUMS.INF");
    // One record for the title, then one for each of the two albums.
    QCOMPARE(file.size(), std::size_t{3 * RecordSize});
    QCOMPARE(recordName(file, 0), QStringLiteral("  Classici"));
    QCOMPARE(recordName(file, 1), QStringLiteral("Conte"));
    QCOMPARE(recordName(file, 2), QStringLiteral("Verdi - Aida"));
    // The command reads the controls and changes none of them.
    QCOMPARE(form_->DirEdit->text(), QString::fromStdString(music));
    QCOMPARE(form_->TitleEdit->text(), QStringLiteral("  Classici"));
}

void ExecuteButtonTest::messagesAndAnswers_data()
{
    QTest::addColumn<QString>("destination"); // relative to the temporary folder; "<empty>" for none
    QTest::addColumn<bool>("existingIndex");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("messages");
    // True when a new index stands in Musica at the end, also in the row where there was none to
    // replace.
    QTest::addColumn<bool>("replaced");

    // The question, and below it why the old index (14 bytes) cannot be compared.
    const QString replace = QStringLiteral("File ALBUMS.INF esistente. Sostituirlo ?\n\n") + NotAnIndex;
    const QString created = QStringLiteral("Creazione del file ALBUMS.INF effettuata con successo.");
    const QString wrong = QStringLiteral("Directory inserita incorretta");

    // These three destinations name no existing folder, so they share one message and nothing is
    // written.
    QTest::newRow("empty destination") << "<empty>" << false << QStringList{"OK"} << QStringList{wrong} << false;
    QTest::newRow("destination is a file") << "file.txt" << false << QStringList{"OK"} << QStringList{wrong} << false;
    QTest::newRow("missing folder") << "nowhere" << false << QStringList{"OK"} << QStringList{wrong} << false;
    QTest::newRow("new index") << "Musica" << false << QStringList{"OK"} << QStringList{created} << true;
    // The first answer goes to the question, the second to the success message that follows it.
    QTest::newRow("replace: Yes") << "Musica" << true << QStringList{"&Yes", "OK"} << QStringList{replace, created}
                                  << true;
    QTest::newRow("replace: No") << "Musica" << true << QStringList{"&No"} << QStringList{replace} << false;
    // Esc and the close box must count as No: one message, and the old index kept.
    QTest::newRow("replace: Esc") << "Musica" << true << QStringList{"<Esc>"} << QStringList{replace} << false;
    QTest::newRow("replace: close box") << "Musica" << true << QStringList{"<Close>"} << QStringList{replace} << false;
    // Here ALBUMS.INF is itself a folder, so the destination is valid but the file cannot be
    // created under that name.
    QTest::newRow("folder named ALBUMS.INF")
        << "Blocked" << false << QStringList{"OK"} << QStringList{"Impossibile creare il file ALBUMS.INF."} << false;
}

void ExecuteButtonTest::messagesAndAnswers()
{
    QFETCH(QString, destination);
    QFETCH(bool, existingIndex);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, messages);
    QFETCH(bool, replaced);

    // Each row gets the same folders, so rows differ by destination, old index and answers alone.
    dir_->mkdir("Musica/Album");
    dir_->mkdir("Blocked/ALBUMS.INF");
    dir_->write("file.txt", "x");
    const std::string old = "an older index";
    if (existingIndex)
        dir_->write("Musica/ALBUMS.INF", old);

    // The marker leaves the field as the new window has it. A relative name is joined to the
    // temporary folder and so could not stand for an empty field.
    if (destination != QLatin1String("<empty>"))
        form_->DirEdit->setText(QString::fromStdString(*dir_ / destination.toStdString()));
    ModalAnswerer answerer;
    for (const QString& answer : answers)
        answerer.then(answer);
    click();

    QStringList shown;
    for (const SeenModal& seen : answerer.seen())
        shown.push_back(seen.text);
    // Comparing whole lists checks the number and the order of the messages along with their
    // texts.
    QCOMPARE(shown, messages);
    QCOMPARE(answerer.unexpected(), 0);
    // The index in Musica is read in every row, also when the destination was elsewhere, to show
    // that a refused command left it alone. Where none existed, the text read must be empty.
    const std::string index = brimsel::test::readFile(*dir_ / "Musica/ALBUMS.INF");
    // One album gives two records, 520 bytes: the title's record is written even with the title
    // switched off.
    if (replaced)
        QCOMPARE(index.size(), std::size_t{2 * RecordSize});
    else
        QCOMPARE(index, existingIndex ? old : std::string());
    QVERIFY(form_->isVisible());
}

void ExecuteButtonTest::dialogsLookAsTheCommandAsks()
{
    // Three dialogs come from two commands: an existing index brings the question and the success
    // message, then an empty destination brings the error.
    dir_->mkdir("Musica");
    dir_->write("Musica/ALBUMS.INF", "old");
    form_->DirEdit->setText(QString::fromStdString(*dir_ / "Musica"));
    ModalAnswerer answerer({"&Yes", "OK"});
    click();
    form_->DirEdit->clear();
    answerer.then("OK");
    click();

    const std::vector<SeenModal>& seen = answerer.seen();
    // The loop below takes its bound from seen and indexes expected with it, so the sizes must
    // agree first.
    QCOMPARE(seen.size(), std::size_t{3});
    // An empty defaultButton is compared too and means that the box has none. An empty
    // escapeButton means that the escape button is not checked.
    struct Expected {
        const char* caption;
        QMessageBox::Icon icon;
        QStringList buttons;
        const char* defaultButton;
        const char* escapeButton;
    };
    const Expected expected[] = {
        {"Warning", QMessageBox::Warning, {"&Yes", "&No"}, "&Yes", "&No"},
        {"Information", QMessageBox::Information, {"OK"}, "", ""},
        {"Error", QMessageBox::Critical, {"OK"}, "", ""},
    };
    for (std::size_t i = 0; i < seen.size(); ++i) {
        QCOMPARE(seen[i].caption, QString::fromLatin1(expected[i].caption));
        QCOMPARE(seen[i].icon, expected[i].icon);
        QCOMPARE(seen[i].buttons, expected[i].buttons);
        QCOMPARE(seen[i].defaultButton, QString::fromLatin1(expected[i].defaultButton));
        if (*expected[i].escapeButton)
            QCOMPARE(seen[i].escapeButton, QString::fromLatin1(expected[i].escapeButton));
        // Two pixels in all are allowed for rounding: an offset of 1,1 passes, one of 2,1 does
        // not.
        QVERIFY2(seen[i].offsetFromScreenCentre.manhattanLength() <= 2, seen[i].caption.toUtf8());
    }
}

void ExecuteButtonTest::diskFailureGoesToTheErrorReportAndTheWindowCarriesOn_data()
{
    // A keyword for the fault the test sets up. "write" has no branch of its own there and falls
    // to the last else.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the disk fills up while writing") << "write"
                                                     << "Disk full.";
    QTest::newRow("the disk fails while the folder is read") << "read"
                                                             << "I/O error 1117.";
    QTest::newRow("an album folder may not be listed") << "access"
                                                       << "File access denied.";
    QTest::newRow("the folder is replaced while it is read") << "swap"
                                                             << "File not found.";
}

void ExecuteButtonTest::diskFailureGoesToTheErrorReportAndTheWindowCarriesOn()
{
    QFETCH(QString, fault);
    QFETCH(QString, shown);

    // A disk that fills up or fails, a folder that root may not list, or one replaced at the
    // very moment it is read, cannot be had in a temporary folder; the fake file layer fails
    // instead.
    brimsel::platform::FakeFileSystem fake;
    // The fake layer is declared before the window that uses it, so it outlives it. The window
    // made by init() works on the real folders and plays no part here.
    fake.addFolder("/music");
    fake.addFolder("/music/Album");
    if (fault == QLatin1String("read"))
        fake.breakListing("/music", 1117); // ERROR_IO_DEVICE
    else if (fault == QLatin1String("access"))
        fake.makeUnlistable("/music/Album", brimsel::platform::FakeFileSystem::AccessDenied);
    else if (fault == QLatin1String("swap"))
        fake.beforeListing("/music", [&fake] {
            // The same path comes back with Other in place of Album, so what the build knew of the
            // folder no longer holds. It must report this and write no index.
            fake.remove("/music");
            fake.addFolder("/music");
            fake.addFolder("/music/Other");
        });
    else
        fake.failNextWrite({brimsel::platform::WriteStatus::Failed, brimsel::platform::IoError::fromCode(101)});
    TMainForm form(fake, codec_);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.DirEdit->setText(QStringLiteral("/music"));
    // The title and its check box are set so that the test can see them survive the failure.
    form.TitleCheckBox->setChecked(true);
    form.TitleEdit->setText(QStringLiteral("Titolo"));

    ModalAnswerer answerer({"OK"});
    QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);

    QCOMPARE(answerer.seen().size(), std::size_t{1});
    const SeenModal& report = answerer.seen()[0];
    QCOMPARE(report.caption, QStringLiteral("Brimsel v1.0"));
    QCOMPARE(report.text, shown);
    QCOMPARE(report.icon, QMessageBox::Critical);
    QCOMPARE(report.buttons, QStringList{"OK"});
    // A failed build must leave no index behind, not even a partial one.
    QVERIFY(!fake.contents("/music/ALBUMS.INF"));
    // Zero lifts the fault again, and does no harm in rows that never set it. The write fault
    // needs no lifting, as it hits one write.
    fake.breakListing("/music", 0);
    fake.makeUnlistable("/music/Album", 0);

    // The window is as it was and takes the next command.
    QVERIFY(form.isVisible());
    QCOMPARE(form.DirEdit->text(), QStringLiteral("/music"));
    QVERIFY(form.TitleEdit->isEnabled());
    // The same answerer goes on, and its list of dialogs grows: the report is entry 0, the success
    // message entry 1.
    answerer.then("OK");
    QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), std::size_t{2});
    QCOMPARE(answerer.seen()[1].text, QStringLiteral("Creazione del file ALBUMS.INF effettuata con successo."));
    QVERIFY(fake.contents("/music/ALBUMS.INF"));
}

// Another program writes an index after the window's build found none: the window asks, as if
// it had been there, and keeps it unless the answer is Yes.
void ExecuteButtonTest::anIndexWrittenMeanwhileLeadsToTheQuestion()
{
    brimsel::platform::FakeFileSystem fake;
    fake.addFolder("/music");
    fake.addFolder("/music/Album");
    TMainForm form(fake, codec_);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.DirEdit->setText(QStringLiteral("/music"));

    const QString replace = QStringLiteral("File ALBUMS.INF esistente. Sostituirlo ?\n\n") + NotAnIndex;
    // The file appears after the build has looked for an old index and before it writes its own.
    // Its 5 bytes are no multiple of 260, hence the note below the question.
    fake.appearBeforeNextWrite("/music/ALBUMS.INF", "altro");
    ModalAnswerer answerer({"&No"});
    QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
    QCOMPARE(answerer.seen().size(), std::size_t{1});
    QCOMPARE(answerer.seen()[0].text, replace);
    // After No the other program's bytes must be there unchanged.
    QCOMPARE(fake.contents("/music/ALBUMS.INF"), std::optional<std::string>("altro"));

    // Without this the second run would find the file at its first look, and the late appearance
    // would not be tested.
    fake.remove("/music/ALBUMS.INF");
    fake.appearBeforeNextWrite("/music/ALBUMS.INF", "altro");
    answerer.then("&Yes");
    answerer.then("OK");
    QTest::mouseClick(form.SpeedButton2, Qt::LeftButton);
    // One dialog from the first run and two from the second, the question and the success message.
    QCOMPARE(answerer.seen().size(), std::size_t{3});
    QCOMPARE(answerer.seen()[1].text, replace);
    QCOMPARE(fake.contents("/music/ALBUMS.INF")->size(), std::size_t{2 * RecordSize});
}

// A rebuild that forgets the title is told so below the question, before anything is replaced.
void ExecuteButtonTest::theQuestionTellsWhatReplacingWouldChange()
{
    dir_->mkdir("Musica/Alfa/CD1");
    form_->DirEdit->setText(QString::fromStdString(*dir_ / "Musica"));
    QTest::mouseClick(form_->TitleCheckBox, Qt::LeftButton);
    form_->TitleEdit->setText(QStringLiteral("Classici italiani"));
    ModalAnswerer answerer({"OK"});
    click();
    // The bytes of the index with its title, to be compared after the next build is answered with
    // No.
    const std::string titled = brimsel::test::readFile(*dir_ / "Musica/ALBUMS.INF");

    // The second click unchecks the box. The text stays in the field but no longer counts as a
    // title, so the one difference from the old index is the title.
    QTest::mouseClick(form_->TitleCheckBox, Qt::LeftButton);
    answerer.then("&No");
    click();
    QCOMPARE(answerer.seen().size(), std::size_t{2});
    QCOMPARE(answerer.seen()[1].text,
             QStringLiteral("File ALBUMS.INF esistente. Sostituirlo ?\n\n0 album nuovi, 0 "
                            "rimossi, 0 con un numero di CD diverso; il titolo «Classici "
                            "italiani» verrebbe tolto."));
    QVERIFY(brimsel::test::readFile(*dir_ / "Musica/ALBUMS.INF") == titled);

    // Checked again, the box brings back the kept text. The new index would then equal the old
    // one, and the question says so.
    QTest::mouseClick(form_->TitleCheckBox, Qt::LeftButton);
    answerer.then("&No");
    click();
    QCOMPARE(answerer.seen().size(), std::size_t{3});
    QCOMPARE(answerer.seen()[2].text,
             QStringLiteral("File ALBUMS.INF esistente. Sostituirlo ?\n\nNessuna differenza."));
}

// What a user burning a disc would otherwise find out on the player: a folder left out, names
// the player shows otherwise, a folder nearly counted as a disc. With nothing to tell, the
// message is exactly the described one (writesTheIndexOfTheFolderTyped).
void ExecuteButtonTest::theSuccessMessageTellsWhatWasLeftOutOrAltered()
{
    // Five folders for four albums: the hidden one is left out, while Alfa stays an album although
    // its "CD 1" is not counted as a disc.
    for (const char* album : {"Dvo\xC5\x99\xC3\xA1k - Symfonie/CD1", "\xE6\x9D\xB1\xE4\xBA\xAC/CD1", ".nascosta/CD1",
                              "Zed/CD1", "Alfa/CD 1"})
        dir_->mkdir(std::string("Musica/") + album);
    form_->DirEdit->setText(QString::fromStdString(*dir_ / "Musica"));
    ModalAnswerer answerer({"OK"});
    click();

    QCOMPARE(answerer.seen().size(), std::size_t{1});
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::Information);
    // A letter the player lacks becomes one "?" for each character, not for each UTF-8 byte: 東京
    // gives two. In Dvořák the ř is replaced and the á kept.
    QCOMPARE(
        answerer.seen()[0].text,
        QString::fromUtf8("Creazione del file ALBUMS.INF effettuata con successo.\n\n"
                          "4 album scritti in ALBUMS.INF.\n"
                          "Cartella esclusa: \".nascosta\" (nascosta)\n"
                          "\"Dvořák - Symfonie\" sul lettore: \"Dvo?ák - Symfonie\" (caratteri sostituiti da \"?\")\n"
                          "\"東京\" sul lettore: \"??\" (caratteri sostituiti da \"?\")\n"
                          "In \"Alfa\": \"CD 1\" non contata: numero diverso da CD1-CD4"));
}

// However much a build has to tell, the message box stays on a screen of 1024 x 768 pixels:
// long names in one piece, and long names of many words, which wrap onto several lines each.
void ExecuteButtonTest::aLongReportKeepsTheBoxOnTheScreen_data()
{
    QTest::addColumn<QString>("words");
    QTest::newRow("one word") << QString(200, QLatin1Char('x'));
    // 28 times 7 characters make 196. With the three bytes of 東 and the number, both kinds of name
    // stay under the 255 bytes common file systems allow.
    QTest::newRow("many words") << QStringLiteral("parola ").repeated(28);
}

void ExecuteButtonTest::aLongReportKeepsTheBoxOnTheScreen()
{
    QFETCH(QString, words);
    // The leading 東 has to be replaced in every name, so each of the 60 folders gives the report
    // something to tell.
    for (int i = 0; i < 60; ++i)
        dir_->mkdir("Musica/\xE6\x9D\xB1" + words.toStdString() + std::to_string(i));
    form_->DirEdit->setText(QString::fromStdString(*dir_ / "Musica"));
    ModalAnswerer answerer({"OK"});
    click();

    QCOMPARE(answerer.seen().size(), std::size_t{1});
    const SeenModal& box = answerer.seen()[0];
    QVERIFY2(box.frameSize.width() <= 1024 && box.frameSize.height() <= 768,
             qPrintable(QStringLiteral("%1 x %2").arg(box.frameSize.width()).arg(box.frameSize.height())));
    // Two line ends set off the success sentence and 14 part the 15 lines below it. These are the
    // count of albums, 13 names and the closing line, as 60 less 47 is 13. Lines wrapped by the
    // box add none.
    QCOMPARE(box.text.count(QLatin1Char('\n')), 1 + 15);
    QVERIFY2(box.text.endsWith(QStringLiteral("… e altri 47")), qPrintable(box.text.right(40)));
}

// Supplies main() with a QApplication, which widgets need. The class has Q_OBJECT in a source
// file, so the moc output has to be included after it.
QTEST_MAIN(ExecuteButtonTest)
#include "ExecuteButtonTest.moc"
