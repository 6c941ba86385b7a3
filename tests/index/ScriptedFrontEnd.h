#pragma once

#include "index/CommandFrontEnd.h"

#include <deque>
#include <string>
#include <vector>

namespace brimsel::test {

/// A front end whose message dialogs are answered from a script; it records every message
/// shown and the index that each replace question was about.
class ScriptedFrontEnd final : public CommandFrontEnd {
public:
    struct Shown {
        std::string text;
        MessageKind kind;
        MessageButtons buttons;
    };

    /// Answers to Yes/No questions, in order; an unscripted question is answered No.
    std::deque<MessageAnswer> answers;
    std::vector<Shown> shown;
    std::vector<std::string> replaceQuestionsAbout;

    MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) override
    {
        shown.push_back({std::string(text), kind, buttons});
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        if (answers.empty())
            return MessageAnswer::No;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    MessageAnswer askToReplace(const ReplaceQuestion& question) override
    {
        replaceQuestionsAbout.emplace_back(question.indexPath);
        return CommandFrontEnd::askToReplace(question);
    }

    /// The texts shown, in order.
    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const Shown& message : shown)
            result.push_back(message.text);
        return result;
    }
};

} // namespace brimsel::test
