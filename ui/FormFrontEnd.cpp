#include "FormFrontEnd.h"

#include "MessageDialog.h"
#include "forms/MessageLines.h"
#include "forms/ShownPath.h"
#include "index/ChangeSummary.h"

namespace brimsel::ui {

MessageAnswer FormFrontEnd::showMessage(std::string_view text, MessageKind kind, MessageButtons buttons)
{
    return showMessageDialog(owner_, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), kind,
                             buttons);
}

std::string FormFrontEnd::shown(std::string_view text) const
{
    return forms::shownName(text, codec_);
}

MessageAnswer FormFrontEnd::askToReplace(const ReplaceQuestion& question)
{
    const ShowText show = [this](std::string_view text) { return shown(text); };
    const std::string change = forms::asSentence(changeSummary(question.existing, question.table, codec_, show));
    return showMessage(forms::withLines(question.text, forms::linesToAdd({change})), MessageKind::Warning,
                       MessageButtons::YesNo);
}

void FormFrontEnd::showWritten(std::string_view text)
{
    const ShowText show = [this](std::string_view name) { return shown(name); };
    const std::vector<std::string> told = report_.afterWriting(table_, codec_, show);
    showMessage(forms::withLines(text, forms::linesToAdd(told)), MessageKind::Information, MessageButtons::Ok);
}

} // namespace brimsel::ui
