#include "ConsoleFrontEnd.h"

#include "ChangeLine.h"
#include "CliTexts.h"
#include "DirectoryStreams.h"
#include "index/IndexFileReader.h"

#include <algorithm>
#include <istream>
#include <ostream>

namespace brimsel::cli {
namespace {

std::string lowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

} // namespace

MessageAnswer readYesNo(std::istream& in, std::ostream& err)
{
    std::string line;
    for (;;) {
        err << texts::AnswerPrompt << std::flush;
        if (!std::getline(in, line))
            return MessageAnswer::No;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string answer = lowerAscii(line);
        if (answer.empty() || answer == "y" || answer == "yes")
            return MessageAnswer::Yes;
        if (answer == "n" || answer == "no")
            return MessageAnswer::No;
    }
}

ConsoleFrontEnd::ConsoleFrontEnd(ReplaceAnswer replace, bool terminal, const platform::AnsiCodec& codec,
                                 std::istream& in, DirectoryStreams& streams)
    : replace_(replace), terminal_(terminal), codec_(codec), in_(in), streams_(streams)
{
}

ReplaceAnswer ConsoleFrontEnd::answer() const
{
    return replace_ == ReplaceAnswer::Ask && !terminal_ ? ReplaceAnswer::No : replace_;
}

MessageAnswer ConsoleFrontEnd::askToReplace(const ReplaceQuestion& question)
{
    // What replacing would change, before the question, whoever answers it.
    std::ostream& err = streams_.err();
    err << changeLine(question.existing, question.table, codec_) << '\n';
    switch (replace_) {
    case ReplaceAnswer::Yes:
        err << question.text << texts::AnsweredYes << '\n' << std::flush;
        return MessageAnswer::Yes;
    case ReplaceAnswer::No: err << question.text << texts::AnsweredNo << '\n' << std::flush; return MessageAnswer::No;
    case ReplaceAnswer::Ask: break;
    }
    const MessageAnswer answered = showMessage(question.text, MessageKind::Warning, MessageButtons::YesNo);
    // Nobody was asked: say why the index stayed, and how to have it replaced.
    if (!terminal_)
        err << texts::KeptWithoutTerminal << '\n' << std::flush;
    return answered;
}

MessageAnswer ConsoleFrontEnd::showMessage(std::string_view text, MessageKind kind, MessageButtons buttons)
{
    std::ostream& stream = kind == MessageKind::Information ? streams_.out() : streams_.err();
    stream << text << '\n' << std::flush;
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    switch (answer()) {
    case ReplaceAnswer::Yes: return MessageAnswer::Yes;
    case ReplaceAnswer::No: return MessageAnswer::No;
    case ReplaceAnswer::Ask: break;
    }
    return readYesNo(in_, streams_.err());
}

} // namespace brimsel::cli
