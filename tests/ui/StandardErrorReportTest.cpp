// The standard error report: an error that escapes a handler ends that handler, is shown under
// the application title with its added full stop, and the program carries on.
#include "ui/StandardErrorReport.h"
#include "ModalAnswerer.h"
#include "platform/IoError.h"
#include "ui/FormFont.h"
#include "ui/MessageDialog.h"

#include <QLabel>

#include <QTest>

#include <stdexcept>

using brimsel::test::ModalAnswerer;

// Qt Test runs initTestCase once, then calls cleanup after every data row. A modal box blocks the
// code that opens it, so both tests set up a ModalAnswerer first, run the call that opens the box,
// and then look at what the answerer recorded.
class StandardErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void escapedErrorIsReported_data();
    void escapedErrorIsReported();
    void boxesTakeTheWindowsFontAndRoomForTheirCaption_data();
    void boxesTakeTheWindowsFontAndRoomForTheirCaption();
};

void StandardErrorReportTest::initTestCase()
{
    // Set before the first test, because rows of both tests expect exactly this text as the
    // caption.
    brimsel::ui::setApplicationTitle(QStringLiteral("Brimsel v1.0"));
}

void StandardErrorReportTest::cleanup()
{
    // Also reached when a row fails, since a failed QCOMPARE only returns from the test function;
    // a box left open then does not disturb the next row.
    brimsel::test::closeLeftoverModals();
}

void StandardErrorReportTest::escapedErrorIsReported_data()
{
    // A code other than 0 throws the text of that I/O error and leaves "message" unused; 0 throws
    // "message" itself.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");

    QTest::newRow("I/O error: a full stop is added") << 101 << ""
                                                     << "Disk full.";
    QTest::newRow("numbered I/O error") << 21 << ""
                                        << "I/O error 21.";
    QTest::newRow("ends in a full stop already") << 0 << "Fine."
                                                 << "Fine.";
    // This row and the next sit on either side of the full stop in character order: '!' is 0x21,
    // '.' is 0x2E and '/' is 0x2F. Only the ending above '.' gets one added.
    QTest::newRow("ends below the full stop") << 0 << "Attenzione!"
                                              << "Attenzione!";
    QTest::newRow("ends in a slash") << 0 << "a/b/"
                                     << "a/b/.";
    // With no last character to compare, the text stays empty and does not become a lone full
    // stop.
    QTest::newRow("empty message") << 0 << ""
                                   << "";
}

void StandardErrorReportTest::escapedErrorIsReported()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, shown);

    ModalAnswerer answerer({"OK"});
    brimsel::ui::runHandler([&] {
        if (code != 0)
            throw std::runtime_error(brimsel::platform::IoError::fromCode(code).text);
        throw std::runtime_error(message.toStdString());
    });

    // QCOMPARE leaves the function when it fails, so element 0 is read only when there is one.
    QCOMPARE(answerer.seen().size(), std::size_t{1});
    const brimsel::test::SeenModal& report = answerer.seen()[0];
    QCOMPARE(report.caption, QStringLiteral("Brimsel v1.0"));
    QCOMPARE(report.text, shown);
    QCOMPARE(report.icon, QMessageBox::Critical);
    QCOMPARE(report.buttons, QStringList{"OK"});
    // The two distances are added: one pixel off both ways passes, two across and one down fails.
    QVERIFY(report.offsetFromScreenCentre.manhattanLength() <= 2);

    // The program goes on: the next handler runs as usual.
    bool ran = false;
    brimsel::ui::runHandler([&] { ran = true; });
    QVERIFY(ran);
    // Still one box in all: a handler that ends without an error reports nothing.
    QCOMPARE(answerer.seen().size(), std::size_t{1});
}

void StandardErrorReportTest::boxesTakeTheWindowsFontAndRoomForTheirCaption_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<QString>("caption");
    QTest::newRow("standard error report") << true << "Brimsel v1.0";
    QTest::newRow("message dialog") << false << "Information";
}

void StandardErrorReportTest::boxesTakeTheWindowsFontAndRoomForTheirCaption()
{
    QFETCH(bool, report);
    QFETCH(QString, caption);

    QFont textFont;
    int width = 0;
    // Font and width are taken inside the answer, while the box is still open; after the call
    // returns there is no box left to measure.
    ModalAnswerer answerer({ModalAnswerer::Action([&](QWidget& box) {
        // Qt gives the text label of a QMessageBox this object name.
        if (const auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            textFont = text->font();
        width = box.width();
        // Ends the modal loop; without it the call that opened the box would not return. The cast
        // requires the box to be a QDialog.
        static_cast<QDialog&>(box).accept();
    })});
    // A short text, which alone would leave the box narrower than its caption needs.
    if (report)
        brimsel::ui::runHandler([] { throw std::runtime_error("No"); });
    else
        brimsel::ui::showMessageDialog(nullptr, QStringLiteral("No."), brimsel::MessageKind::Information,
                                       brimsel::MessageButtons::Ok);

    QCOMPARE(answerer.seen().size(), std::size_t{1});
    QCOMPARE(answerer.seen()[0].caption, caption);
    // Only family and pixel size are compared, so other font attributes may differ.
    const QFont windows = brimsel::ui::formFont();
    QCOMPARE(textFont.family(), windows.family());
    QCOMPARE(textFont.pixelSize(), windows.pixelSize());
    QVERIFY2(width >= brimsel::ui::captionWidth(caption),
             qPrintable(QStringLiteral("%1 < %2").arg(width).arg(brimsel::ui::captionWidth(caption))));
    // Room for the caption in a title bar is more than the caption's own text.
    QVERIFY(brimsel::ui::captionWidth(caption) > QFontMetrics(QApplication::font()).horizontalAdvance(caption) + 60);
}

QTEST_MAIN(StandardErrorReportTest)
#include "StandardErrorReportTest.moc"
