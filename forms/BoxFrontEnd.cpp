/*
 * Builds the message texts around a build: the question gains a summary of what would change, the
 * success message the lines report_ gives after writing. Both pass names through shown, which uses
 * codec_, and both end in showMessage, where the window puts up its own box.
 */
#include "BoxFrontEnd.h"

#include "MessageLines.h"
#include "ShownPath.h"
#include "index/ChangeSummary.h"

#include <vector>

namespace brimsel::forms {

std::string BoxFrontEnd::shown(std::string_view text) const
{
    return shownName(text, codec_);
}

MessageAnswer BoxFrontEnd::askToReplace(const ReplaceQuestion& question)
{
    const ShowText show = [this](std::string_view text) { return shown(text); };
    const std::string change = asSentence(changeSummary(question.existing, question.table, codec_, show));
    return showMessage(withLines(question.text, linesToAdd({change})), MessageKind::Warning, MessageButtons::YesNo);
}

void BoxFrontEnd::showWritten(std::string_view text)
{
    const ShowText show = [this](std::string_view name) { return shown(name); };
    const std::vector<std::string> told = report_.afterWriting(table_, codec_, show);
    showMessage(withLines(text, linesToAdd(told)), MessageKind::Information, MessageButtons::Ok);
}

} // namespace brimsel::forms
