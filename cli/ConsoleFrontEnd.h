#pragma once

#include "Options.h"
#include "index/CommandFrontEnd.h"

#include <iosfwd>
#include <optional>

namespace brimsel::platform {
class AnsiCodec;
}

namespace brimsel::cli {

class DirectoryStreams;

/// The index command's front end on a console: the success message goes to standard output,
/// every other message to standard error, and the replace question is answered by option or
/// on the terminal, after a line that tells what replacing would change. Asked without a
/// terminal, the answer is No, and a line after the question says so and names --yes.
class ConsoleFrontEnd final : public CommandFrontEnd {
public:
    /// `terminal`: `in` is a terminal, where the question can be asked. `codec` shows the titles
    /// of the line that tells what replacing would change.
    ConsoleFrontEnd(ReplaceAnswer replace, bool terminal, const platform::AnsiCodec& codec, std::istream& in,
                    DirectoryStreams& streams);

    MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) override;
    MessageAnswer askToReplace(const ReplaceQuestion& question) override;

private:
    /// The answer before anyone is asked: No where the question cannot be asked.
    ReplaceAnswer answer() const;

    ReplaceAnswer replace_;
    bool terminal_;
    const platform::AnsiCodec& codec_;
    std::istream& in_;
    DirectoryStreams& streams_;
};

/// Reads an answer to a Yes/No question, in Italian or English: "s", "sì", "si", "y", "yes" or
/// Enter alone (the default) for Yes, "n" or "no" for No, in any letter case and with blanks
/// around. Prompts on `err`, and after anything else tells there what is accepted and prompts
/// again. Nothing when input ends first.
std::optional<MessageAnswer> readYesNo(std::istream& in, std::ostream& err);

} // namespace brimsel::cli
