#include "ConsoleFrontEnd.h"

#include "ChangeLine.h"
#include "CliTexts.h"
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

ConsoleFrontEnd::ConsoleFrontEnd(ReplaceAnswer replace, const platform::FileSystem& fs, std::istream& in,
                                 std::ostream& out, std::ostream& err)
    : replace_(replace), fs_(fs), in_(in), out_(out), err_(err)
{
}

MessageAnswer ConsoleFrontEnd::askToReplace(const ReplaceQuestion& question)
{
    // Tell what replacing would change, unless the answer is already known to be No.
    if (replace_ != ReplaceAnswer::No)
        err_ << changeLine(readIndexFile(fs_, question.indexPath), question.table) << '\n';
    return showMessage(question.text, MessageKind::Warning, MessageButtons::YesNo);
}

MessageAnswer ConsoleFrontEnd::showMessage(std::string_view text, MessageKind kind, MessageButtons buttons)
{
    std::ostream& stream = kind == MessageKind::Information ? out_ : err_;
    stream << text << '\n' << std::flush;
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    switch (replace_) {
    case ReplaceAnswer::Yes: return MessageAnswer::Yes;
    case ReplaceAnswer::No: return MessageAnswer::No;
    case ReplaceAnswer::Ask: break;
    }
    return readYesNo(in_, err_);
}

} // namespace brimsel::cli
