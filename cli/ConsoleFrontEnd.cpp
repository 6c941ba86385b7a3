#include "ConsoleFrontEnd.h"

#include "ChangeLine.h"
#include "CliTexts.h"
#include "DirectoryStreams.h"
#include "index/IndexFileReader.h"

#include <algorithm>
#include <istream>
#include <optional>
#include <ostream>

namespace brimsel::cli {
namespace {

std::string lowerAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// The line without the blanks around it and the carriage return a Windows console or a
// terminal in raw mode leaves.
std::string_view trimmed(std::string_view line)
{
    constexpr std::string_view Blanks = " \t\r";
    const std::size_t first = line.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(Blanks) + 1 - first);
}

// Italian and English answers in any letter case, "sì" with its accented letter in either case;
// Enter alone takes the default, Yes. Nothing for anything else.
std::optional<MessageAnswer> answerOf(std::string_view line)
{
    const std::string answer = lowerAscii(std::string(trimmed(line)));
    for (const std::string_view yes : {"", "s", "si", "s\xC3\xAC", "s\xC3\x8C", "y", "yes"})
        if (answer == yes)
            return MessageAnswer::Yes;
    if (answer == "n" || answer == "no")
        return MessageAnswer::No;
    return std::nullopt;
}

} // namespace

std::optional<MessageAnswer> readYesNo(std::istream& in, std::ostream& err)
{
    std::string line;
    for (;;) {
        err << texts::AnswerPrompt << std::flush;
        if (!std::getline(in, line))
            return std::nullopt;
        if (const std::optional<MessageAnswer> answer = answerOf(line))
            return answer;
        err << texts::AnswerHint << '\n';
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
    err << question.text << '\n' << std::flush;
    if (!terminal_) {
        // Nobody was asked: say why the index stayed, and how to have it replaced.
        err << texts::KeptWithoutTerminal << '\n' << std::flush;
        return MessageAnswer::No;
    }
    if (const std::optional<MessageAnswer> answered = readYesNo(in_, err))
        return *answered;
    // Input ended at the prompt, whose line is still open: the index stays, and a line says so.
    err << '\n' << texts::KeptAtEndOfInput << '\n' << std::flush;
    return MessageAnswer::No;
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
    return readYesNo(in_, streams_.err()).value_or(MessageAnswer::No);
}

} // namespace brimsel::cli
