#include "HyperLabel.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFont>
#include <QMouseEvent>
#include <QPalette>
#include <QUrl>

namespace brimsel::controls {
namespace {

void openWithDesktop(const QString& url)
{
    // The desktop picks the program and reports its own failures; a link it cannot open goes
    // unnoticed here, by design. fromUserInput also takes a bare host or a file path.
    QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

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

THyperLabel::LinkOpener& linkOpener()
{
    static THyperLabel::LinkOpener opener = openWithDesktop;
    return opener;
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

THyperLabel::LinkOpener THyperLabel::setLinkOpener(LinkOpener opener)
{
    LinkOpener previous = std::move(linkOpener());
    linkOpener() = opener ? std::move(opener) : LinkOpener(openWithDesktop);
    return previous;
}

THyperLabel::THyperLabel(QWidget* parent) : QLabel(parent)
{
    setFontColour(toQColor(behaviour_.fontColour()));
    setFont(ownUnderlinedFont(font()));
    setCursor(Qt::PointingHandCursor);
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
        const LinkOpener open = linkOpener();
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

void THyperLabel::deliver(const forms::HyperLabelNotices& notices, QMouseEvent* event)
{
    for (const forms::HyperLabelNotice notice : notices) {
        switch (notice) {
        case forms::HyperLabelNotice::PointerEnter: HandlePointerEnter(); break;
        case forms::HyperLabelNotice::PointerLeave: HandlePointerLeave(); break;
        case forms::HyperLabelNotice::ButtonPress: HandleButtonPress(event); break;
        case forms::HyperLabelNotice::ButtonRelease: HandleButtonRelease(event); break;
        }
    }
}

bool THyperLabel::isOver(const QMouseEvent& event) const
{
    return rect().contains(event.position().toPoint());
}

void THyperLabel::enterEvent(QEnterEvent* /*event*/)
{
    deliver(pointer_.pointerCrossed(behaviour_, true), nullptr);
}

void THyperLabel::leaveEvent(QEvent* /*event*/)
{
    deliver(pointer_.pointerCrossed(behaviour_, false), nullptr);
}

void THyperLabel::mouseMoveEvent(QMouseEvent* event)
{
    // Qt hands the label moves while a button pressed on it is held, and then reports no
    // crossings of its own.
    deliver(pointer_.pointerMoved(behaviour_, isOver(*event), event->buttons() != Qt::NoButton), event);
    QLabel::mouseMoveEvent(event);
}

void THyperLabel::mousePressEvent(QMouseEvent* event)
{
    deliver(pointer_.buttonPressed(behaviour_, pointerButton(event->button()), isOver(*event)), event);
}

void THyperLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click is a press like the first.
    mousePressEvent(event);
}

void THyperLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt hands every release to the widget that took the press; the routing decides whether it
    // reaches the label, and one that does not is left unhandled.
    const forms::HyperLabelNotices notices = pointer_.buttonReleased(pointerButton(event->button()), isOver(*event));
    if (notices.empty())
        event->ignore();
    deliver(notices, event);
}

} // namespace brimsel::controls
