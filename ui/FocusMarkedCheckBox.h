#pragma once

#include <QCheckBox>

namespace brimsel::ui {

/// A check box that marks the keyboard focus around its caption with the program's own mark
/// (controls::drawFocusMark), wherever its window shows the focus: styles draw it faintly.
class FocusMarkedCheckBox : public QCheckBox {
    Q_OBJECT

public:
    FocusMarkedCheckBox(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brimsel::ui
