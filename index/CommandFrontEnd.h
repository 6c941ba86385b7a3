#pragma once

#include <string>
#include <string_view>

namespace brimsel {

enum class MessageKind { Error, Warning, Information };
enum class MessageButtons { Ok, YesNo };
/// The button chosen. Closing a Yes/No dialog any other way (Esc, its close box) is No.
enum class MessageAnswer { Ok, Yes, No };

/// What the index build command needs from the program that runs it: its three inputs, read
/// when the command runs, and a modal message dialog.
class CommandFrontEnd {
public:
    virtual ~CommandFrontEnd() = default;

    /// The destination folder's path, exactly as the user gave it.
    virtual std::string destination() const = 0;
    /// Whether the compilation has a title.
    virtual bool hasTitle() const = 0;
    /// The title text (UTF-8), as typed.
    virtual std::string title() const = 0;

    /// Shows `text` (UTF-8) and waits for the answer.
    virtual MessageAnswer showMessage(std::string_view text, MessageKind kind, MessageButtons buttons) = 0;
};

} // namespace brimsel
