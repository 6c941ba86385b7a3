#include "HyperLabel.h"

#include "FocusMark.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QUrl>
#include <QWindow>

namespace brimsel::controls {

void openWithDesktop(const QString& url)
{
    // fromUserInput also takes a bare host or a file path.
    QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

namespace {

forms::Colour fromQColor(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return forms::rgb(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                      static_cast<std::uint8_t>(rgb.blue()));
}

QColor toQColor(forms::Colour colour)
{
    return QColor(forms::redOf(colour), forms::greenOf(colour), forms::blueOf(colour));
}

forms::PointerButton pointerButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return forms::PointerButton::Left;
    case Qt::RightButton: return forms::PointerButton::Right;
    case Qt::MiddleButton: return forms::PointerButton::Middle;
    default: return forms::PointerButton::Other;
    }
}

// The font made the label's own in every attribute, so a later change of the parent's font no
// longer reaches it; the style becomes underline alone.
QFont ownUnderlinedFont(const QFont& inherited)
{
    QFont font = inherited;
    font.setFamilies(inherited.families().isEmpty() ? QStringList{inherited.family()} : inherited.families());
    font.setStyleHint(inherited.styleHint(), inherited.styleStrategy());
    if (inherited.pixelSize() > 0)
        font.setPixelSize(inherited.pixelSize());
    else
        font.setPointSizeF(inherited.pointSizeF());
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    font.setStrikeOut(false);
    font.setUnderline(true);
    return font;
}

} // namespace

THyperLabel::THyperLabel(QWidget* parent) : QLabel(parent), openLink_(openWithDesktop)
{
    // Every pointer event of the application passes by; only the label's own window's count.
    if (QCoreApplication* const application = QCoreApplication::instance())
        application->installEventFilter(this);
    setFontColour(toQColor(behaviour_.fontColour()));
    setFont(ownUnderlinedFont(font()));
    setCursor(Qt::PointingHandCursor);
}

void THyperLabel::setLinkOpener(LinkOpener opener)
{
    openLink_ = opener ? std::move(opener) : LinkOpener(openWithDesktop);
}

QColor THyperLabel::hyperColour() const
{
    return toQColor(behaviour_.hyperColour());
}

void THyperLabel::setHyperColour(const QColor& colour)
{
    behaviour_.setHyperColour(fromQColor(colour));
}

QColor THyperLabel::pressedColour() const
{
    return toQColor(behaviour_.pressedColour());
}

void THyperLabel::setPressedColour(const QColor& colour)
{
    behaviour_.setPressedColour(fromQColor(colour));
}

QString THyperLabel::url() const
{
    return QString::fromStdString(behaviour_.url());
}

void THyperLabel::setUrl(const QString& url)
{
    behaviour_.setUrl(url.toStdString());
}

QColor THyperLabel::savedColour() const
{
    return toQColor(behaviour_.savedColour());
}

QColor THyperLabel::fontColour() const
{
    return palette().color(QPalette::Active, foregroundRole());
}

void THyperLabel::setFontColour(const QColor& colour)
{
    // Setting the colour already shown does nothing, not even a repaint.
    if (fontColour() == colour)
        return;
    // Active and inactive windows alike; a disabled label keeps Qt's greyed text.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Active, foregroundRole(), colour);
    palette.setColor(QPalette::Inactive, foregroundRole(), colour);
    setPalette(palette);
}

void THyperLabel::apply(const forms::HyperLabelOutcome& outcome)
{
    if (outcome.colourChanged)
        setFontColour(toQColor(outcome.colour));
    if (outcome.openLink) {
        // A copy, so an opener that replaces itself does not pull the rug from under the call.
        const LinkOpener open = openLink_;
        open(url());
    }
}

void THyperLabel::HandlePointerEnter()
{
    apply(behaviour_.HandlePointerEnter());
}

void THyperLabel::HandlePointerLeave()
{
    apply(behaviour_.HandlePointerLeave());
}

void THyperLabel::HandleButtonPress(QMouseEvent* event)
{
    apply(behaviour_.HandleButtonPress());
    QLabel::mousePressEvent(event);
}

void THyperLabel::HandleButtonRelease(QMouseEvent* event)
{
    apply(behaviour_.HandleButtonRelease());
    QLabel::mouseReleaseEvent(event);
}

void THyperLabel::HandleActivation()
{
    apply(behaviour_.HandleActivation());
}

void THyperLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool activates = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (activates && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        HandleActivation();
        return;
    }
    QLabel::keyPressEvent(event);
}

void THyperLabel::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void THyperLabel::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void THyperLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The mark of the focus around the whole text, against what the label is drawn on: styles
    // draw their own faintly, or only once a key has moved the focus.
    QPainter painter(this);
    const QWidget* const under = parentWidget() ? parentWidget() : this;
    drawFocusMark(painter, rect(), under->palette().color(under->backgroundRole()),
                  palette().color(QPalette::WindowText), palette().color(QPalette::Window));
}

bool THyperLabel::isOver(QPointF position) const
{
    const QWidget* const top = window();
    return isVisibleTo(top) && top->childAt(position.toPoint()) == this;
}

void THyperLabel::follow(const forms::HyperLabelNotices& notices)
{
    apply(forms::deliver(behaviour_, notices));
}

bool THyperLabel::eventFilter(QObject* watched, QEvent* event)
{
    // Each pointer event of the label's window arrives here once, before Qt picks the widget
    // that gets it. The base's press and release handling runs when Qt hands the label its own.
    if (!watched->isWindowType() || static_cast<QWindow*>(watched) != window()->windowHandle())
        return false;
    const auto mouse = [event] { return static_cast<const QMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::MouseMove: follow(pointer_.pointerMoved(isOver(mouse()->position()))); break;
    // The second press of a double-click comes as a press too, before its double-click.
    case QEvent::MouseButtonPress:
        follow(pointer_.buttonPressed(pointerButton(mouse()->button()), isOver(mouse()->position())));
        break;
    case QEvent::MouseButtonRelease:
        follow(pointer_.buttonReleased(pointerButton(mouse()->button()), isOver(mouse()->position())));
        break;
    case QEvent::Leave: follow(pointer_.pointerMoved(false)); break;
    default: break;
    }
    return false;
}

} // namespace brimsel::controls
