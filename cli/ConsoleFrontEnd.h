#pragma once

#include "Options.h"
#include "index/CommandFrontEnd.h"

#include <functional>
#include <iosfwd>

namespace brimsel::cli {

/// The index command's front end on a console: the inputs come from the command line, the
/// success message goes to standard output, every other message to standard error, and the
/// replace question is answered by option or on the terminal.
class ConsoleFrontEnd final : public CommandFrontEnd {
public:
    ConsoleFrontEnd(const Options& options, std::istream& in, std::ostream& out, std::ostream& err);

    void setDestination(std::string destination) { destination_ = std::move(destination); }
    /// Called just before the replace question is put.
    void setBeforeQuestion(std::function<void()> beforeQuestion) { beforeQuestion_ = std::move(beforeQuestion); }

    std::string destination() const override { return destination_; }
    bool hasTitle() const override { return options_.hasTitle; }
    std::string title() const override { return options_.title; }
    MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) override;

private:
    MessageAnswer askOnTerminal();

    const Options& options_;
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    std::string destination_;
    std::function<void()> beforeQuestion_;
};

/// Reads an answer to a Yes/No question: "y"/"yes" or "n"/"no" in any letter case, Enter alone
/// for the default Yes; asks again after anything else, prompting on `err`. End of input is No.
MessageAnswer readYesNo(std::istream& in, std::ostream& err);

} // namespace brimsel::cli
