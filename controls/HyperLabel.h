#pragma once

#include "forms/HyperLabelBehaviour.h"
#include "forms/HyperLabelPointer.h"

#include <QColor>
#include <QLabel>
#include <QString>

#include <functional>

class QKeyEvent;
class QMouseEvent;

namespace brimsel::controls {

/// Opens a link.
using LinkOpener = std::function<void(const QString& url)>;

/// Hands `url` to the desktop (QDesktopServices), which picks the program that opens it and
/// reports its own failures; a link it cannot open goes unnoticed here.
void openWithDesktop(const QString& url);

/// A text label that works as a link: underlined, navy at rest, `HyperColour` while the pointer
/// is over it, `PressedColour` while a button is held on it; a button released over it opens
/// `URL`. Drawing, layout and sizing are QLabel's own.
///
/// Its behaviour is the one both windows share (forms::HyperLabelBehaviour): four handlers over
/// (`Hovering`, `Pressed`) and `SavedColour`. Every pointer event of the label's window, not
/// only those Qt hands the label, goes through the shared routing (forms::HyperLabelPointer),
/// which turns them into those four notifications the way a classic desktop delivers them:
/// Qt's own entries and leaves, and its grab of the pointer for any button, would differ from
/// it. This class draws the colour they leave and opens the link.
///
/// Where its window makes it a tab stop, it shows the keyboard focus with a dotted rectangle
/// (drawFocusMark), and Enter or Space opens the link.
class THyperLabel : public QLabel {
    Q_OBJECT
    // Plain reads and writes of the fields: the new value shows at the next entry, press or
    // release, never at once.
    Q_PROPERTY(QColor HyperColour READ hyperColour WRITE setHyperColour STORED true)
    Q_PROPERTY(QColor PressedColour READ pressedColour WRITE setPressedColour STORED true)
    Q_PROPERTY(QString URL READ url WRITE setUrl STORED true)

public:
    explicit THyperLabel(QWidget* parent = nullptr);

    /// Replaces what opens this label's link; an empty opener restores openWithDesktop.
    void setLinkOpener(LinkOpener opener);

    QColor hyperColour() const;
    void setHyperColour(const QColor& colour);
    QColor pressedColour() const;
    void setPressedColour(const QColor& colour);
    QString url() const;
    void setUrl(const QString& url);

    /// The colour the text is drawn in now.
    QColor fontColour() const;
    /// The colour shown when the pointer last entered; black before the first entry.
    QColor savedColour() const;
    bool isHovering() const { return behaviour_.isHovering(); }
    bool isPressed() const { return behaviour_.isPressed(); }

    /// The pointer moved onto the label.
    void HandlePointerEnter();
    /// The pointer moved off the label.
    void HandlePointerLeave();
    /// A press of any button on the label, also the second press of a double-click; hands the
    /// event on to QLabel afterwards.
    void HandleButtonPress(QMouseEvent* event);
    /// A release that reaches the label; opens the link when the pointer is over the label,
    /// then hands the event on to QLabel.
    void HandleButtonRelease(QMouseEvent* event);
    /// Opens the link without the pointer: what Enter or Space does while the label has the
    /// focus, and the action assistive technology calls.
    void HandleActivation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setFontColour(const QColor& colour);
    void apply(const forms::HyperLabelOutcome& outcome);
    // Hands the notifications the routing made of one pointer event of the window to the label.
    void follow(const forms::HyperLabelNotices& notices);
    // Whether the pointer, at `position` in the window, is over this label and nothing above it.
    bool isOver(QPointF position) const;

    forms::HyperLabelBehaviour behaviour_;
    forms::HyperLabelPointer pointer_;
    LinkOpener openLink_;
};

} // namespace brimsel::controls
