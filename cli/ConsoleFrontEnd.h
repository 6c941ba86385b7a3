#pragma once

#include "Options.h"
#include "index/CommandFrontEnd.h"

#include <iosfwd>

namespace brimsel::platform {
class FileSystem;
}

namespace brimsel::cli {

/// The index command's front end on a console: the success message goes to standard output,
/// every other message to standard error, and the replace question is answered by option or
/// on the terminal, after a line that tells what replacing would change.
class ConsoleFrontEnd final : public CommandFrontEnd {
public:
    /// `fs` reads the index that a replace question is about.
    ConsoleFrontEnd(ReplaceAnswer replace, const platform::FileSystem& fs, std::istream& in, std::ostream& out,
                    std::ostream& err);

    MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) override;
    MessageAnswer askToReplace(const ReplaceQuestion& question) override;

private:
    ReplaceAnswer replace_;
    const platform::FileSystem& fs_;
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
};

/// Reads an answer to a Yes/No question: "y"/"yes" or "n"/"no" in any letter case, Enter alone
/// for the default Yes; asks again after anything else, prompting on `err`. End of input is No.
MessageAnswer readYesNo(std::istream& in, std::ostream& err);

} // namespace brimsel::cli
