#include "MessageBoxFrontEnd.h"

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

UINT iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return MB_ICONERROR;
    case MessageKind::Warning: return MB_ICONWARNING;
    case MessageKind::Information: return MB_ICONINFORMATION;
    }
    return 0;
}

} // namespace

MessageAnswer MessageBoxFrontEnd::showMessage(std::string_view text, MessageKind kind, MessageButtons buttons)
{
    const std::wstring wide = platform::wideName(text);
    const UINT type = iconOf(kind) | (buttons == MessageButtons::YesNo ? MB_YESNO : MB_OK);
    const int answer = MessageBoxW(owner_, wide.c_str(), captionOf(kind), type);
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // A Yes/No box closed any other way counts as No.
    return answer == IDYES ? MessageAnswer::Yes : MessageAnswer::No;
}

} // namespace brimsel::win
