#pragma once

#include <QChar>
#include <QObject>
#include <QString>

#include <vector>

class QAbstractButton;
class QWidget;

namespace brimsel::ui {

/// A window's access keys, the way the classic desktop hands them out: Alt with a key, anywhere
/// in the window, is offered to the window's buttons in a fixed order (forms::accessKeyOrder:
/// its windowless buttons in creation order, then the others), and the first enabled, visible
/// button whose caption marks the key (forms::accessKeyTarget) is clicked. When two captions
/// mark the same key only the first button can be reached by it; Qt alone would click neither.
/// Alt with a key that no button marks does nothing, and types nothing into the window's edit
/// fields.
class AccessKeys : public QObject {
    Q_OBJECT

public:
    AccessKeys(QWidget& window, std::vector<QAbstractButton*> buttons);

    /// Also offers keys typed without Alt while `control`, which takes no typed characters,
    /// has the focus.
    void offerPlainKeysOn(QWidget& control);

    /// Clicks the first button whose access key is `key`; false when none matches.
    bool offer(QChar key) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QAbstractButton*> buttons_;
    std::vector<QObject*> plainKeyControls_;
};

} // namespace brimsel::ui
