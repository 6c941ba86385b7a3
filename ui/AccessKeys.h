#pragma once

#include <QChar>
#include <QObject>

#include <vector>

class QAbstractButton;
class QWidget;

namespace brimsel::forms {
struct Control;
struct Form;
} // namespace brimsel::forms

namespace brimsel::ui {

/// A window's access keys, the way the classic desktop hands them out (forms::accessKeyControl):
/// Alt with a key, anywhere in the window, goes to the first of the form's controls, in the order
/// keys are offered, whose caption marks it and that can take it now, enabled and shown; that
/// control is clicked. When two captions mark the same key only the first control can be reached
/// by it; Qt alone would click neither. Alt with a key that no control takes does nothing, and
/// types nothing into the window's edit fields. A key typed alone on a control that takes no
/// typed characters (forms::plainKeyControls) is offered the same way.
class AccessKeys : public QObject {
    Q_OBJECT

public:
    /// Works `window`'s controls, found by their names in `form`; they must all be made.
    AccessKeys(QWidget& window, const forms::Form& form);

    /// Clicks the control that `key` reaches; false when none does.
    bool offer(QChar key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* buttonFor(const forms::Control& control) const;

    QWidget& window_;
    const forms::Form& form_;
    std::vector<QObject*> plainKeyControls_;
};

} // namespace brimsel::ui
