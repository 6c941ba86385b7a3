#pragma once

// The index command's questions and messages, in the program's message dialogs owned by the
// window that ran the command.
#include "index/CommandFrontEnd.h"

#include <windows.h>

namespace brimsel::win {

class MessageBoxFrontEnd final : public CommandFrontEnd {
public:
    explicit MessageBoxFrontEnd(HWND owner) : owner_(owner) {}

    MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) override;

private:
    HWND owner_;
};

} // namespace brimsel::win
