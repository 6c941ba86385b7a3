#include "MessageBoxFrontEnd.h"

#include "MessageDialog.h"

#include "platform/Win32Text.h"

namespace brimsel::win {
namespace {

// The caption names the kind of message, with the icon that goes with it.
const wchar_t* captionOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return L"Error";
    case MessageKind::Warning: return L"Warning";
    case MessageKind::Information: return L"Information";
    }
    return L"";
}

MessageIcon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return MessageIcon::Stop;
    case MessageKind::Warning: return MessageIcon::Exclamation;
    case MessageKind::Information: break;
    }
    return MessageIcon::Information;
}

} // namespace

MessageAnswer MessageBoxFrontEnd::showMessage(std::string_view text, MessageKind kind, MessageButtons buttons)
{
    const std::wstring wide = platform::wideName(text);
    const int answer =
        showMessageDialog(owner_, captionOf(kind), wide, iconOf(kind),
                          buttons == MessageButtons::YesNo ? MessageDialogButtons::YesNo : MessageDialogButtons::Ok);
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // A question closed any other way (Esc, the close box) counts as No.
    return answer == IDYES ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace brimsel::win
