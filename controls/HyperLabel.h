#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

#include <functional>

class QEnterEvent;
class QMouseEvent;

namespace brimsel::controls {

/// A text label that works as a link: underlined, navy at rest, `HyperColour` while the pointer
/// is over it, `PressedColour` while a button is held on it; a button released over it opens
/// `URL`. Drawing, layout and sizing are QLabel's own.
///
/// Its behaviour is four handlers over (`Hovering`, `Pressed`) and `SavedColour`. Qt's events
/// are turned into those four notifications the way a classic desktop platform delivers them:
/// - enter and leave only when the pointer crosses the label's edge, also while a button that
///   was pressed on the label is held;
/// - a left press captures the pointer, so its release reaches the label wherever it happens;
/// - a right or middle release reaches the label only when it happens over the label;
/// - the second press of a double-click is a press like any other.
class THyperLabel : public QLabel {
    Q_OBJECT
    // Plain reads and writes of the fields: the new value shows at the next entry, press or
    // release, never at once.
    Q_PROPERTY(QColor HyperColour READ hyperColour WRITE setHyperColour STORED true)
    Q_PROPERTY(QColor PressedColour READ pressedColour WRITE setPressedColour STORED true)
    Q_PROPERTY(QString URL READ url WRITE setUrl STORED true)

public:
    /// Opens a link. The default hands it to the desktop (QDesktopServices).
    using LinkOpener = std::function<void(const QString& url)>;

    /// Replaces, for every label in the process, what opens links; returns the previous
    /// opener. An empty opener restores the default.
    static LinkOpener setLinkOpener(LinkOpener opener);

    /// Puts a link opener in place for its own lifetime and restores the previous one after.
    class ScopedLinkOpener {
    public:
        explicit ScopedLinkOpener(LinkOpener opener) : previous_(setLinkOpener(std::move(opener))) {}
        ~ScopedLinkOpener() { setLinkOpener(std::move(previous_)); }
        ScopedLinkOpener(const ScopedLinkOpener&) = delete;
        ScopedLinkOpener& operator=(const ScopedLinkOpener&) = delete;

    private:
        LinkOpener previous_;
    };

    explicit THyperLabel(QWidget* parent = nullptr);

    QColor hyperColour() const { return HyperColour; }
    void setHyperColour(const QColor& colour) { HyperColour = colour; }
    QColor pressedColour() const { return PressedColour; }
    void setPressedColour(const QColor& colour) { PressedColour = colour; }
    QString url() const { return URL; }
    void setUrl(const QString& url) { URL = url; }

    /// The colour the text is drawn in now.
    QColor fontColour() const;
    /// The colour shown when the pointer last entered; black before the first entry.
    QColor savedColour() const { return SavedColour; }
    bool isHovering() const { return Hovering; }
    bool isPressed() const { return Pressed; }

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

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void setFontColour(const QColor& colour);
    void trackPointer(bool inside);

    QColor SavedColour{Qt::black};
    QColor HyperColour{Qt::black};
    QColor PressedColour{Qt::black};
    QString URL;
    bool Pressed = false;
    bool Hovering = false;

    // A left press on the label holds the pointer until the left button is released.
    bool captured_ = false;
};

} // namespace brimsel::controls
