#pragma once

#include <QPushButton>

namespace brimsel::ui {

/// A push button that marks the keyboard focus with a dotted rectangle inside its face
/// (controls::drawFocusMark), wherever its window shows the focus: styles draw the focus as they
/// draw the default button's ring, so that a default button would look focused while another
/// control has the focus.
class FocusMarkedButton : public QPushButton {
    Q_OBJECT

public:
    FocusMarkedButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A push button that is never a default button, yet is pressed by Enter, as by Space, while it
/// has the focus (a focused push button on the classic desktop takes Enter itself).
class TButton : public FocusMarkedButton {
    Q_OBJECT

public:
    TButton(const QString& name, const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace brimsel::ui
