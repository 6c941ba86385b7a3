#pragma once

// The program's message dialog: a text with a system icon and the buttons "OK", or "&Yes" and
// "&No", in English whatever the language of the system, as the program has always shown them.
// It is a dialog of the system's class whose text lies in the static control 0xFFFF, with the
// buttons IDOK, IDYES and IDNO, as a system message box has them.
#include <windows.h>

#include <string>

namespace brimsel::win {

/// The system icon beside the text.
enum class MessageIcon {
    Stop,        ///< errors, and the standard error report
    Exclamation, ///< warnings
    Information,
};

enum class MessageDialogButtons {
    Ok,    ///< "OK"; Esc and the close box choose it too
    YesNo, ///< "&Yes", the default, and "&No", which Esc and the close box choose
};

/// Shows the dialog modally, owned by `owner` (may be null), centred on the screen, and returns
/// IDOK, IDYES or IDNO. Throws std::runtime_error when it cannot be shown.
int showMessageDialog(HWND owner, const std::wstring& caption, const std::wstring& text, MessageIcon icon,
                      MessageDialogButtons buttons);

} // namespace brimsel::win
