#pragma once

// The index command's questions and messages, in the program's message dialogs owned by the
// window that ran the command; what the question and the success message tell below their texts
// is the forms' (forms/BoxFrontEnd.h).
#include "forms/BoxFrontEnd.h"

#include <windows.h>

namespace brimsel::win {

class MessageBoxFrontEnd final : public forms::BoxFrontEnd {
public:
    /// The front end of a build of `table` watched by `report`, whose boxes `owner` owns.
    MessageBoxFrontEnd(HWND owner, const BuildReport& report, const AlbumTable& table, const platform::AnsiCodec& codec)
        : BoxFrontEnd(report, table, codec), owner_(owner)
    {
    }

    MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) override;

private:
    HWND owner_;
};

} // namespace brimsel::win
