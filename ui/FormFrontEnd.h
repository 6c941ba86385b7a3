#pragma once

#include "index/CommandFrontEnd.h"

class QWidget;

namespace brimsel::ui {

/// The index command's front end in the window: the command's messages in the standard
/// message dialog, owned by the window that ran the command.
class FormFrontEnd final : public CommandFrontEnd {
public:
    explicit FormFrontEnd(QWidget* owner) : owner_(owner) {}

    MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) override;

private:
    QWidget* owner_;
};

} // namespace brimsel::ui
