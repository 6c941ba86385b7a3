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
    HyperColour = QColor(0, 0, 255);
    setFontColour(QColor(0, 0, 128));
    URL.clear();
    setFont(ownUnderlinedFont(font()));
    PressedColour = QColor(255, 0, 0);
    setCursor(Qt::PointingHandCursor);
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

void THyperLabel::HandlePointerEnter()
{
    SavedColour = fontColour();
    setFontColour(Pressed ? PressedColour : HyperColour);
    Hovering = true;
}

void THyperLabel::HandlePointerLeave()
{
    setFontColour(SavedColour);
    Hovering = false;
}

void THyperLabel::HandleButtonPress(QMouseEvent* event)
{
    setFontColour(PressedColour);
    Pressed = true;
    QLabel::mousePressEvent(event);
}

void THyperLabel::HandleButtonRelease(QMouseEvent* event)
{
    setFontColour(Hovering ? HyperColour : SavedColour);
    Pressed = false;
    if (Hovering && !URL.isEmpty()) {
        // A copy, so an opener that replaces itself does not pull the rug from under the call.
        const LinkOpener open = linkOpener();
        open(URL);
    }
    QLabel::mouseReleaseEvent(event);
}

void THyperLabel::trackPointer(bool inside)
{
    // Only real crossings count: Qt may report one that the button tracking below has already
    // reported, such as the leave it sends after a release away from the label.
    if (inside && !Hovering)
        HandlePointerEnter();
    else if (!inside && Hovering)
        HandlePointerLeave();
}

void THyperLabel::enterEvent(QEnterEvent* /*event*/)
{
    trackPointer(true);
}

void THyperLabel::leaveEvent(QEvent* /*event*/)
{
    trackPointer(false);
}

void THyperLabel::mouseMoveEvent(QMouseEvent* event)
{
    // While a button pressed on the label is held, Qt routes the pointer to the label and
    // reports no crossings at all; the label still has to see itself left and entered again.
    if (event->buttons() != Qt::NoButton)
        trackPointer(rect().contains(event->position().toPoint()));
    QLabel::mouseMoveEvent(event);
}

void THyperLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        captured_ = true;
    HandleButtonPress(event);
    // Qt reports no entry when the label came under a pointer that did not move (a window shown
    // or a label moved beneath it). Such an entry is still reported, after the press, so that
    // the release that follows finds the pointer inside.
    if (rect().contains(event->position().toPoint()))
        trackPointer(true);
}

void THyperLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click is a press like the first.
    mousePressEvent(event);
}

void THyperLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt hands every release to the widget that took the press. Only the left button holds
    // the pointer, though: any release reaches the label while it does, otherwise a release
    // counts only over the label.
    const bool reachesLabel = captured_ || rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        captured_ = false;
    if (reachesLabel)
        HandleButtonRelease(event);
    else
        event->ignore();
}

} // namespace brimsel::controls
