#include "WindowStates.h"

#include <QEvent>
#include <QWidget>

namespace brimsel::ui {
namespace {

// Watches one window's state changes; a child of the window, so it goes with it.
class StateRefusal : public QObject {
public:
    StateRefusal(QWidget& window, Qt::WindowStates refused) : QObject(&window), window_(window), refused_(refused)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates state = window_.windowState();
            if (state & refused_)
                window_.setWindowState(state & ~refused_);
        }
        return false;
    }

private:
    QWidget& window_;
    const Qt::WindowStates refused_;
};

} // namespace

void refuseWindowStates(QWidget& window, Qt::WindowStates refused)
{
    new StateRefusal(window, refused);
}

} // namespace brimsel::ui
