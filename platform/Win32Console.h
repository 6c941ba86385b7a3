#pragma once

// The program's text is UTF-8. A Windows console shows text in its own code page unless it is
// given UTF-16, so text for a console goes out as UTF-16; pipes and files get the UTF-8 bytes.
#include <functional>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace brimsel::platform {

/// A stream buffer that hands UTF-8 text on as UTF-16, whole characters at a time: a character
/// split across two writes waits for its end. Bytes that are not UTF-8 become U+FFFD.
class Utf16OutputBuffer final : public std::streambuf {
public:
    /// Takes converted text; false when it could not be written.
    using Sink = std::function<bool(std::wstring_view)>;

    explicit Utf16OutputBuffer(Sink sink);
    /// Hands on what is left, each byte of an unfinished character as U+FFFD.
    ~Utf16OutputBuffer() override;

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    bool handOn(std::size_t length);

    Sink sink_;
    std::string pending_;
};

/// While it lives, std::cout and std::cerr write through a Utf16OutputBuffer to the console
/// where their standard handle is one; otherwise they stay as they are.
class Win32ConsoleOutput {
public:
    Win32ConsoleOutput();
    ~Win32ConsoleOutput();
    Win32ConsoleOutput(const Win32ConsoleOutput&) = delete;
    Win32ConsoleOutput& operator=(const Win32ConsoleOutput&) = delete;

private:
    struct Redirect;
    std::unique_ptr<Redirect> out_;
    std::unique_ptr<Redirect> err_;
};

/// True when standard input is a console, where a question can be answered.
bool standardInputIsConsole();

/// The arguments after the program's name, as UTF-8.
std::vector<std::string> argumentsAsUtf8(int argc, wchar_t** argv);

} // namespace brimsel::platform
