#pragma once

#include <QDialog>

namespace brimsel::ui {

/// The About dialog. For now an empty form: the main window creates, shows and destroys one
/// per click of "&About...", and start-up keeps one hidden instance.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* owner = nullptr);
};

} // namespace brimsel::ui
