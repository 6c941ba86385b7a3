#pragma once

#include <string>
#include <string_view>

namespace brimsel {

class AlbumTable;
struct IndexFile;

enum class MessageKind { Error, Warning, Information };
enum class MessageButtons { Ok, YesNo };
/// The button chosen. Closing a Yes/No dialog any other way (Esc, its close box) is No.
enum class MessageAnswer { Ok, Yes, No };

/// What the user is asked before an existing index is replaced, with what a front end needs to
/// tell what replacing it would change.
struct ReplaceQuestion {
    std::string_view text;      ///< the question itself (UTF-8)
    std::string_view indexPath; ///< the index that would be replaced
    const IndexFile& existing;  ///< that index as read from the folder being built
    const AlbumTable& table;    ///< the table that would replace it
};

/// What the index build command asks of the program that runs it: a modal message dialog.
class CommandFrontEnd {
public:
    virtual ~CommandFrontEnd() = default;

    /// Shows `text` (UTF-8) and waits for the answer.
    virtual MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) = 0;

    /// Asks whether the existing index may be replaced. By default the question alone, as a
    /// warning with "Yes" and "No".
    virtual MessageAnswer askToReplace(const ReplaceQuestion& question)
    {
        return showMessage(question.text, MessageKind::Warning, MessageButtons::YesNo);
    }

    /// Tells that the index was written, in `text`. By default that text alone, as information
    /// with "OK"; a front end may tell what the build learnt beside it.
    virtual void showWritten(std::string_view text) { showMessage(text, MessageKind::Information, MessageButtons::Ok); }
};

} // namespace brimsel
