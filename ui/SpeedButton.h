#pragma once

#include <QToolButton>

namespace brimsel::ui {

/// A button without a window of its own, in the manner of the classic desktop's speed button:
/// it never takes the keyboard focus and is not in the tab order, shows its picture left of its
/// caption, and acts on a mouse click. Its access key is offered by its window (AccessKeys),
/// not by Qt's own mnemonic shortcut.
class TSpeedButton : public QToolButton {
    Q_OBJECT

public:
    TSpeedButton(const QString& name, const QString& caption, const QIcon& picture, QWidget* parent);
};

} // namespace brimsel::ui
