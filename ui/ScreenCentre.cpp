#include "ScreenCentre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace brimsel::ui {
namespace {

// The frame a window manager put round `window`, as Qt tells it now; none before the window is
// framed, or without a window manager. None either while the window manager is still building
// the frame round a window it has just mapped: Qt then measures a frame window not yet grown
// round the client, and gets sides below zero.
QMargins frameOf(const QWidget& window)
{
    const QWindow* const handle = window.windowHandle();
    if (!handle)
        return {};
    const QMargins frame = handle->frameMargins();
    const bool built = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    return built ? frame : QMargins();
}

// Places `window`, `size` large in a `frame`, so that the frame sits in the middle of the screen.
void centreFrame(QWidget& window, QSize size, QMargins frame)
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = size.grownBy(frame);
    // The client area is placed, not the frame: Qt would otherwise place the frame by margins
    // it may not yet know.
    const QPoint client(area.x() + (area.width() - outer.width()) / 2 + frame.left(),
                        area.y() + (area.height() - outer.height()) / 2 + frame.top());
    window.setGeometry(QRect(client, size));
}

// A window manager frames a window only once it is mapped, and tells the frame's size after
// that: until then the window is centred by its client area alone. This centres it again by its
// frame, as long as the window shows.
//
// The first frame told need not be the last: until the window manager has told its frame, Qt
// measures the frame window as it stands, half built (the client not yet moved into place), and
// it hands on the window system's news late, the size the window was first made with among
// them. So the window is centred each time the frame told changes, and only while the window
// has the size it showed with: a passing size would otherwise be kept as the window's own. A
// window the user moved stays where it is: moving changes no frame.
class FrameWatch : public QObject {
public:
    static constexpr const char* Name = "brimsel-frame-watch";

    explicit FrameWatch(QWidget& window) : QObject(&window), window_(window), size_(window.size())
    {
        setObjectName(QString::fromLatin1(Name));
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &window_)
            return false;
        if (event->type() == QEvent::Hide) {
            // A window shown again right away is watched afresh.
            setObjectName(QString());
            window_.removeEventFilter(this);
            deleteLater();
        } else if (isFrameNews(event->type()) && !checkQueued_) {
            checkQueued_ = true;
            // Not from inside the window's own painting.
            QMetaObject::invokeMethod(
                this, [this] { centreByNewFrame(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void centreByNewFrame()
    {
        checkQueued_ = false;
        const QMargins frame = frameOf(window_);
        if (frame.isNull() || frame == centredBy_ || window_.size() != size_)
            return;
        centredBy_ = frame;
        centreFrame(window_, size_, frame);
    }

    // Events after which the frame may have changed: it comes while the window is mapped and
    // first painted, and Qt sends no event of its own for it.
    static bool isFrameNews(QEvent::Type type)
    {
        return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Paint
            || type == QEvent::WindowActivate;
    }

    QWidget& window_;
    const QSize size_;
    QMargins centredBy_;
    bool checkQueued_ = false;
};

} // namespace

void centreOnScreen(QWidget& window)
{
    const QMargins frame = frameOf(window);
    centreFrame(window, window.size(), frame);
    if (frame.isNull()
        && !window.findChild<QObject*>(QString::fromLatin1(FrameWatch::Name), Qt::FindDirectChildrenOnly))
        new FrameWatch(window);
}

} // namespace brimsel::ui
