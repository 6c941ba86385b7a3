#include "MessageBoxFrontEnd.h"

#include "MessageDialog.h"

#include "forms/MessageLines.h"
#include "forms/ShownPath.h"
#include "index/ChangeSummary.h"
#include "platform/Win32Text.h"

#include <vector>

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

std::string MessageBoxFrontEnd::shown(std::string_view text) const
{
    return forms::shownName(text, codec_);
}

MessageAnswer MessageBoxFrontEnd::askToReplace(const ReplaceQuestion& question)
{
    const ShowText show = [this](std::string_view text) { return shown(text); };
    const std::string change = forms::asSentence(changeSummary(question.existing, question.table, codec_, show));
    return showMessage(forms::withLines(question.text, forms::linesToAdd({change})), MessageKind::Warning,
                       MessageButtons::YesNo);
}

void MessageBoxFrontEnd::showWritten(std::string_view text)
{
    const ShowText show = [this](std::string_view name) { return shown(name); };
    const std::vector<std::string> told = report_.afterWriting(table_, codec_, show);
    showMessage(forms::withLines(text, forms::linesToAdd(told)), MessageKind::Information, MessageButtons::Ok);
}

} // namespace brimsel::win
