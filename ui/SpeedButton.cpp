#include "SpeedButton.h"

namespace brimsel::ui {

TSpeedButton::TSpeedButton(const QString& name, const QString& caption, const QIcon& picture, QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setIcon(picture);
    setIconSize(QSize(16, 16));
    setText(caption);
    setToolButtonStyle(caption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
    // setText grabs a shortcut for the "&" key; the window decides which button a shared key
    // reaches, so the button must not claim it on its own.
    setShortcut(QKeySequence());
}

} // namespace brimsel::ui
