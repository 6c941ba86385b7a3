#pragma once

#include "forms/BoxFrontEnd.h"

class QWidget;

namespace brimsel::ui {

/// The index command's front end in the window: the command's messages in the standard
/// message dialog, owned by the window that ran the command; what the question and the success
/// message tell below their texts is the forms' (forms/BoxFrontEnd.h).
class FormFrontEnd final : public forms::BoxFrontEnd {
public:
    FormFrontEnd(QWidget* owner, const BuildReport& report, const AlbumTable& table, const platform::AnsiCodec& codec)
        : BoxFrontEnd(report, table, codec), owner_(owner)
    {
    }

    MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) override;

private:
    QWidget* owner_;
};

} // namespace brimsel::ui
