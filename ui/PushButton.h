#pragma once

#include <QPushButton>

namespace brimsel::ui {

/// A push button that is never a default button, yet is pressed by Enter, as by Space, while it
/// has the focus (a focused push button on the classic desktop takes Enter itself).
class TButton : public QPushButton {
    Q_OBJECT

public:
    TButton(const QString& name, const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace brimsel::ui
