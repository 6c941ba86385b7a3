// Pointer events go through the window system layer, as a real pointer's do, so that Qt's own
// enter/leave dispatch and its implicit grab of the pressed widget are part of what is tested.
#define QTEST_QPA_MOUSE_HANDLING

#include "controls/HyperLabel.h"

#include <QDesktopServices>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <memory>

using brimsel::controls::THyperLabel;

namespace {

const QString Link = QStringLiteral("mailto:posta@example.org");

QColor namedColour(const QString& name)
{
    static const QHash<QString, QColor> colours{
        {"black", QColor(0, 0, 0)}, {"navy", QColor(0, 0, 128)},  {"blue", QColor(0, 0, 255)},
        {"red", QColor(255, 0, 0)}, {"green", QColor(0, 128, 0)}, {"purple", QColor(128, 0, 128)},
    };
    const auto found = colours.find(name);
    if (found == colours.end())
        qFatal("unknown colour name %s", qPrintable(name));
    return *found;
}

QString colourName(const QColor& colour)
{
    for (const char* name : {"black", "navy", "blue", "red", "green", "purple"})
        if (namedColour(name) == colour)
            return name;
    return colour.name();
}

QString stateName(const THyperLabel& label)
{
    return QString(label.isHovering() ? "inside" : "outside") + (label.isPressed() ? "-down" : "-up");
}

// Receives links handed to QDesktopServices for a scheme of the test's own, so the default
// opener can be checked without any program starting.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> received;
public slots:
    void open(const QUrl& url) { received << url; }
};

} // namespace

class HyperLabelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void construction();
    void parentFontNoLongerReaches();
    void properties();
    void handlersCalledDirectlyShowTheSharedBehaviour();
    void pointerPaths_data();
    void pointerPaths();
    void defaultOpenerUsesDesktopServices();
    void eachLabelOpensThroughItsOwnOpener();
    void releaseStillReachesQLabelHandling();

private:
    using Step = void (HyperLabelTest::*)(const QString& step);
    // Runs the space-separated `steps` with `apply` and checks the colour shown after each
    // against the space-separated `colours`.
    void runSteps(const QString& steps, const QString& colours, Step apply);
    // Runs one step of a handler sequence on `label_`.
    void applyHandlerStep(const QString& step);
    // Runs one step of a pointer path on the shown `host_`.
    void applyPointerStep(const QString& step);
    QPoint inside() const { return label_->geometry().center(); }
    QPoint outside() const { return QPoint(3, 3); }

    QStringList opened_;
    std::unique_ptr<QWidget> host_;
    QPointer<THyperLabel> label_;
    QPointer<QPushButton> other_; // a control that takes the capture on a left press
    QPointer<THyperLabel> label2_;
    QPoint pointerAt_; // where presses and releases of a pointer path happen
};

void HyperLabelTest::init()
{
    opened_.clear();
    const auto record = [this](const QString& url) { opened_ << url; };
    host_ = std::make_unique<QWidget>();
    host_->resize(240, 100);
    label_ = new THyperLabel(host_.get());
    label_->setText(QStringLiteral("posta@example.org"));
    label_->move(60, 40);
    label_->adjustSize();
    label_->setUrl(Link);
    label_->setLinkOpener(record);
    other_ = new QPushButton(QStringLiteral("Altro"), host_.get());
    other_->setGeometry(150, 10, 60, 20);
    label2_ = new THyperLabel(host_.get());
    label2_->setText(QStringLiteral("www.example.org"));
    label2_->move(5, 60);
    label2_->adjustSize();
    label2_->setUrl(QStringLiteral("http://www.example.org"));
    label2_->setLinkOpener(record);
}

void HyperLabelTest::cleanup()
{
    host_.reset();
}

void HyperLabelTest::construction()
{
    THyperLabel label;
    QCOMPARE(label.hyperColour(), namedColour("blue"));
    QCOMPARE(label.pressedColour(), namedColour("red"));
    QCOMPARE(label.fontColour(), namedColour("navy"));
    QCOMPARE(label.savedColour(), namedColour("black"));
    QVERIFY(label.url().isEmpty());
    QVERIFY(!label.isHovering());
    QVERIFY(!label.isPressed());
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);

    const QFont font = label.font();
    QVERIFY(font.underline());
    QVERIFY(!font.bold());
    QVERIFY(!font.italic());
    QVERIFY(!font.strikeOut());
}

void HyperLabelTest::parentFontNoLongerReaches()
{
    QWidget parent;
    QFont small = parent.font();
    small.setPixelSize(11);
    parent.setFont(small);
    THyperLabel label(&parent);
    QCOMPARE(label.font().pixelSize(), 11);

    QFont large = small;
    large.setPixelSize(30);
    large.setFamily(QStringLiteral("Liberation Serif"));
    parent.setFont(large);
    QCOMPARE(label.font().pixelSize(), 11);
    QVERIFY(label.font().family() != QStringLiteral("Liberation Serif"));
    QVERIFY(label.font().underline());
}

void HyperLabelTest::properties()
{
    const QMetaObject* meta = label_->metaObject();
    for (const char* name : {"HyperColour", "PressedColour", "URL"}) {
        const int index = meta->indexOfProperty(name);
        QVERIFY2(index >= 0, name);
        const QMetaProperty property = meta->property(index);
        QVERIFY2(property.isReadable() && property.isWritable() && property.isStored(), name);
    }

    QVERIFY(label_->setProperty("HyperColour", namedColour("green")));
    QVERIFY(label_->setProperty("PressedColour", namedColour("purple")));
    QVERIFY(label_->setProperty("URL", QStringLiteral("http://www.example.org/")));
    QCOMPARE(label_->hyperColour(), namedColour("green"));
    QCOMPARE(label_->pressedColour(), namedColour("purple"));
    QCOMPARE(label_->property("URL").toString(), QStringLiteral("http://www.example.org/"));
    // Nothing shows until the next entry, press or release.
    QCOMPARE(label_->fontColour(), namedColour("navy"));
}

void HyperLabelTest::runSteps(const QString& steps, const QString& colours, Step apply)
{
    const QStringList stepList = steps.split(' ');
    const QStringList expected = colours.split(' ');
    QCOMPARE(stepList.size(), expected.size());
    for (int i = 0; i < stepList.size(); ++i) {
        (this->*apply)(stepList[i]);
        const QString shown = colourName(label_->fontColour());
        QVERIFY2(shown == expected[i],
                 qPrintable(QString("after step %1 (%2): %3").arg(i + 1).arg(stepList[i], shown)));
    }
}

void HyperLabelTest::applyHandlerStep(const QString& step)
{
    const auto mouse = [this](QEvent::Type type, Qt::MouseButton button) {
        const QPoint at = label_->rect().center();
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        return QMouseEvent(type, at, label_->mapToGlobal(at), button, held, Qt::NoModifier);
    };
    const QHash<QString, Qt::MouseButton> buttons{
        {"", Qt::LeftButton}, {"R", Qt::RightButton}, {"M", Qt::MiddleButton}};

    if (step == "enter") {
        label_->HandlePointerEnter();
    } else if (step == "leave") {
        label_->HandlePointerLeave();
    } else if (step.startsWith("press")) {
        QMouseEvent event = mouse(QEvent::MouseButtonPress, buttons.value(step.mid(5)));
        label_->HandleButtonPress(&event);
    } else if (step.startsWith("release")) {
        QMouseEvent event = mouse(QEvent::MouseButtonRelease, buttons.value(step.mid(7)));
        label_->HandleButtonRelease(&event);
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

void HyperLabelTest::handlersCalledDirectlyShowTheSharedBehaviour()
{
    // The table of what each handler does in each state is the shared behaviour's own; here only
    // that the label draws what the behaviour gives and opens the link through its opener.
    runSteps("enter press release leave pressR", "blue red blue navy red", &HyperLabelTest::applyHandlerStep);
    QCOMPARE(opened_, QStringList{Link});
    QCOMPARE(stateName(*label_), QStringLiteral("outside-down"));
    QCOMPARE(label_->savedColour(), namedColour("navy"));
}

void HyperLabelTest::applyPointerStep(const QString& step)
{
    QWindow* window = host_->windowHandle();
    const QHash<QChar, Qt::MouseButton> buttons{{'L', Qt::LeftButton}, {'R', Qt::RightButton}, {'M', Qt::MiddleButton}};
    if (step == "in") {
        pointerAt_ = inside();
        QTest::mouseMove(window, pointerAt_);
    } else if (step == "other" || step == "in2") {
        pointerAt_ = (step == "other" ? static_cast<QWidget*>(other_) : label2_)->geometry().center();
        QTest::mouseMove(window, pointerAt_);
    } else if (step == "out") {
        pointerAt_ = outside();
        QTest::mouseMove(window, pointerAt_);
    } else if (step == "slide") {
        // The pointer goes to an empty spot, then the label moves under it: Qt reports no
        // entry for that.
        pointerAt_ = QPoint(150, 80);
        QTest::mouseMove(window, pointerAt_);
        label_->move(label_->pos() + pointerAt_ - label_->geometry().center());
    } else if (step == "leave-window") {
        // What Qt sends the window when the pointer goes off it.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(window, &leave);
    } else if (step.startsWith("press")) {
        QTest::mousePress(window, buttons.value(step.back()), Qt::NoModifier, pointerAt_);
    } else if (step.startsWith("release")) {
        QTest::mouseRelease(window, buttons.value(step.back()), Qt::NoModifier, pointerAt_);
    } else if (step.startsWith("dclick")) {
        QTest::mouseDClick(window, buttons.value(step.back()), Qt::NoModifier, pointerAt_);
    } else {
        QFAIL(qPrintable("unknown step " + step));
    }
}

void HyperLabelTest::pointerPaths_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("colours"); // shown after each step
    QTest::addColumn<int>("opened");

    // The shared routing's table holds every path; these check that Qt's events reach it as a
    // window system's would, and that each of its four notifications reaches the label.
    QTest::newRow("click: entry, press, release and leave") << "in pressL releaseL out"
                                                            << "blue red blue navy" << 1;
    QTest::newRow("the pointer leaves the window") << "in leave-window"
                                                   << "blue navy" << 0;
    // Qt grabs the pointer for the widget pressed; the label still sees itself left and entered.
    QTest::newRow("left drag off and back") << "in pressL out in releaseL out"
                                            << "blue red navy red blue navy" << 1;
    // Qt's double-click event comes after a press of its own.
    QTest::newRow("double-click") << "in dclickL out"
                                  << "blue blue navy" << 2;
    // A left press on another control holds the pointer: the label gets no entry while it lasts
    // nor after the release, and a leave without entry shows black, its saved colour.
    QTest::newRow("left press elsewhere released over the label") << "other pressL in releaseL out"
                                                                  << "navy navy navy navy black" << 0;
    // Right and middle presses take no capture, whatever Qt grabs for them.
    QTest::newRow("right press elsewhere released over the label") << "other pressR in releaseR out"
                                                                   << "navy navy blue blue navy" << 1;
    QTest::newRow("right drag from the other label") << "in2 pressR in releaseR"
                                                     << "navy navy blue blue" << 1;
    // The left button holds the label: a right press away from it reaches it all the same.
    QTest::newRow("right press away while the left holds the label") << "in pressL out pressR releaseR releaseL"
                                                                     << "blue red navy red navy navy" << 0;
    // Qt reports no entry for a label that moved under the pointer: the press comes first.
    QTest::newRow("label slides under a still pointer") << "slide pressL releaseL out in out"
                                                        << "navy red blue red blue red" << 1;
}

void HyperLabelTest::pointerPaths()
{
    QFETCH(QString, steps);
    QFETCH(QString, colours);
    QFETCH(int, opened);

    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    // Start with the pointer in the window but away from the label.
    QTest::mouseMove(host_->windowHandle(), outside());
    QCOMPARE(label_->fontColour(), namedColour("navy"));

    runSteps(steps, colours, &HyperLabelTest::applyPointerStep);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(opened_, QStringList(QList<QString>(opened, Link)));
}

void HyperLabelTest::defaultOpenerUsesDesktopServices()
{
    label_->setLinkOpener({}); // back to the default opener
    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("brimsel-test"), &sink, "open");
    label_->setUrl(QStringLiteral("brimsel-test:hello"));

    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    QTest::mouseMove(host_->windowHandle(), outside());
    QTest::mouseMove(host_->windowHandle(), inside());
    QTest::mouseClick(host_->windowHandle(), Qt::LeftButton, Qt::NoModifier, inside());
    QDesktopServices::unsetUrlHandler(QStringLiteral("brimsel-test"));

    QCOMPARE(sink.received, QList<QUrl>{QUrl(QStringLiteral("brimsel-test:hello"))});
}

void HyperLabelTest::eachLabelOpensThroughItsOwnOpener()
{
    QStringList second;
    label2_->setLinkOpener([&second](const QString& url) { second << url; });

    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    const QPoint at = label2_->geometry().center();
    QTest::mouseMove(host_->windowHandle(), outside());
    QTest::mouseMove(host_->windowHandle(), at);
    QTest::mouseClick(host_->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);

    QCOMPARE(second, QStringList{QStringLiteral("http://www.example.org")});
    QVERIFY(opened_.isEmpty());
}

void HyperLabelTest::releaseStillReachesQLabelHandling()
{
    // The label hands presses and releases on to QLabel, which leaves them to the parent: a
    // parent watching the mouse still sees them.
    class Watcher : public QObject {
    public:
        QList<QEvent::Type> seen;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
                seen << event->type();
            return false;
        }
    } watcher;
    host_->installEventFilter(&watcher);
    host_->show();
    QVERIFY(QTest::qWaitForWindowExposed(host_.get()));
    QTest::mouseMove(host_->windowHandle(), outside());
    QTest::mouseMove(host_->windowHandle(), inside());
    QTest::mouseClick(host_->windowHandle(), Qt::LeftButton, Qt::NoModifier, inside());

    QCOMPARE(opened_.size(), 1);
    QCOMPARE(watcher.seen, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
}

QTEST_MAIN(HyperLabelTest)
#include "HyperLabelTest.moc"
