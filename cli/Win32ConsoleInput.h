#pragma once

// A Windows console hands bytes to a program in its own code page (850 or 1252 for Italian,
// where "ì" is one byte that is no UTF-8), unless it is read as UTF-16. The answers to the
// replace question are read as UTF-16 there and handed on as the program's UTF-8 text.
#include <functional>
#include <memory>
#include <streambuf>
#include <string>

namespace brimsel::cli {

/// A stream buffer that reads UTF-16 text from a source and hands it on as UTF-8. A line that
/// begins with Ctrl+Z (U+001A) ends the input, as it does for a console's own programs; a
/// surrogate pair split between two reads is joined again.
class Utf8InputBuffer final : public std::streambuf {
public:
    /// Puts the next piece of text into `text`; false at the end of input or on a failure.
    using Source = std::function<bool(std::wstring& text)>;

    explicit Utf8InputBuffer(Source source);

protected:
    int_type underflow() override;

private:
    Source source_;
    std::string buffer_;
    std::wstring pending_; ///< a high surrogate whose low half is still to come
    bool ended_ = false;
};

/// While it lives, std::cin reads through a Utf8InputBuffer from the console where standard
/// input is one; otherwise it stays as it is.
class Win32ConsoleInput {
public:
    Win32ConsoleInput();
    ~Win32ConsoleInput();
    Win32ConsoleInput(const Win32ConsoleInput&) = delete;
    Win32ConsoleInput& operator=(const Win32ConsoleInput&) = delete;

private:
    std::unique_ptr<Utf8InputBuffer> buffer_;
    std::streambuf* previous_ = nullptr;
};

} // namespace brimsel::cli
