#pragma once

#include "index/CommandFrontEnd.h"

class QCheckBox;
class QLineEdit;
class QWidget;

namespace brimsel::ui {

/// The index command's front end in the window: it reads the destination, the title check box
/// and the title from the window's controls when the command asks, and shows the command's
/// messages in the standard message dialog.
class FormFrontEnd final : public CommandFrontEnd {
public:
    FormFrontEnd(const QLineEdit& destination, const QCheckBox& hasTitle, const QLineEdit& title, QWidget* owner);

    std::string destination() const override;
    bool hasTitle() const override;
    std::string title() const override;
    MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) override;

private:
    const QLineEdit& destination_;
    const QCheckBox& hasTitle_;
    const QLineEdit& title_;
    QWidget* owner_;
};

} // namespace brimsel::ui
