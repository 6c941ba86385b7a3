#pragma once

#include <QObject>

#include <map>

namespace brimsel::forms {
struct Control;
struct Form;
} // namespace brimsel::forms

namespace brimsel::ui {

/// The keys a window's fields hand on to a button, as forms::fieldKeyTarget sends them: Enter
/// presses the form's default button, F4 and Alt+Down the button that the field drops down. A
/// button that cannot be pressed now (disabled, hidden) leaves the key to the field.
class FieldKeys : public QObject {
    Q_OBJECT

public:
    /// Works `window`'s fields, found by their names in `form`; they must all be made.
    FieldKeys(QWidget& window, const forms::Form& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    const forms::Form& form_;
    std::map<const QObject*, const forms::Control*> fields_;
};

} // namespace brimsel::ui
