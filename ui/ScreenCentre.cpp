#include "ScreenCentre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace brimsel::ui {
namespace {

// The frame a window manager put round `window`, as it tells it now; none before the window is
// framed, or without a window manager.
QMargins frameOf(const QWidget& window)
{
    const QWindow* const handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void moveFrameToCentre(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize outer = window.size().grownBy(frame);
    // The client area is placed, not the frame: Qt would otherwise place the frame by margins
    // it may not yet know.
    const QPoint client(area.x() + (area.width() - outer.width()) / 2 + frame.left(),
                        area.y() + (area.height() - outer.height()) / 2 + frame.top());
    window.setGeometry(QRect(client, window.size()));
}

// A window manager frames a window only once it is mapped, and tells the frame's size after
// that: until then the window is centred by its client area alone. This centres it once more,
// by its frame, as soon as the frame is known, then goes.
class FrameWatch : public QObject {
public:
    static constexpr const char* Name = "brimsel-frame-watch";

    explicit FrameWatch(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QString::fromLatin1(Name));
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && isFrameNews(event->type()) && !frameOf(window_).isNull()) {
            window_.removeEventFilter(this);
            // Not from inside the window's own painting.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    moveFrameToCentre(window_);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    // Events after which the frame may have become known: it comes while the window is mapped
    // and first painted, and Qt sends no event of its own for it.
    static bool isFrameNews(QEvent::Type type)
    {
        return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint
            || type == QEvent::WindowActivate;
    }

    QWidget& window_;
};

} // namespace

void centreOnScreen(QWidget& window)
{
    moveFrameToCentre(window);
    if (frameOf(window).isNull()
        && !window.findChild<QObject*>(QString::fromLatin1(FrameWatch::Name), Qt::FindDirectChildrenOnly))
        new FrameWatch(window);
}

} // namespace brimsel::ui
