#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

namespace brimsel::test {

/// What a test saw of one modal window.
struct SeenModal {
    QString className;
    QString caption;
    QString text; ///< a message box's text
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons; ///< a message box's buttons, left to right
    QString defaultButton;
    QString escapeButton;
    QPoint offsetFromScreenCentre; ///< of the frame's centre
    QSize frameSize;
};

/// Answers the modal windows that code under test opens, one scripted step each, so that no
/// test ever waits on a modal loop. A step is the text of the button to click, "<Esc>" for the
/// Escape key, "<Close>" for the close box, or a function that acts on the window itself.
/// A modal window beyond the script is recorded and closed, so a test fails rather than hangs.
class ModalAnswerer : public QObject {
    Q_OBJECT

public:
    using Action = std::function<void(QWidget& modal)>;
    struct Step {
        Step(const char* button) : button(QString::fromUtf8(button)) {}
        Step(QString button) : button(std::move(button)) {}
        Step(Action action) : action(std::move(action)) {}
        QString button;
        Action action;
    };

    explicit ModalAnswerer(std::vector<Step> steps = {});
    ~ModalAnswerer() override;

    /// Adds a step to the end of the script.
    void then(Step step) { steps_.push_back(std::move(step)); }

    const std::vector<SeenModal>& seen() const { return seen_; }
    /// Modal windows that came when the script had no step left.
    int unexpected() const { return unexpected_; }

private:
    void poll();
    void answer(QWidget& modal);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::vector<SeenModal> seen_;
    int unexpected_ = 0;
    QPointer<QWidget> answered_;
    QTimer timer_;
};

/// Closes every modal window still open (for a test's cleanup()).
void closeLeftoverModals();

} // namespace brimsel::test
