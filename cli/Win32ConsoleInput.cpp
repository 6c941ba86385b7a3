/*
 * Replaces the buffer of std::cin with one that converts console input. Each time the converted
 * bytes run out, underflow() asks the source for more UTF-16 text and exposes it as UTF-8. The
 * constructor installs the buffer only on a real console, and the destructor puts the former one
 * back.
 */
#include "Win32ConsoleInput.h"

#include "platform/Win32Text.h"

#include <iostream>
#include <windows.h>

namespace brimsel::cli {
namespace {

constexpr wchar_t CtrlZ = 0x1A;
// What one read of the console asks for: more than any line typed as an answer.
constexpr DWORD ReadSize = 1024;

bool isHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

} // namespace

Utf8InputBuffer::Utf8InputBuffer(Source source) : source_(std::move(source))
{
}

Utf8InputBuffer::int_type Utf8InputBuffer::underflow()
{
    // Loops because a read may bring only a high surrogate, which leaves no bytes yet without
    // being the end. For U+1F600, D83D is held back until DE00 arrives.
    while (!ended_ && gptr() == egptr()) {
        std::wstring text;
        if (!source_(text) || (pending_.empty() && !text.empty() && text.front() == CtrlZ)) {
            // What is left of a split pair goes on as it stands.
            ended_ = true;
            text.clear();
        }
        text.insert(0, pending_);
        pending_.clear();
        if (!ended_ && !text.empty() && isHighSurrogate(text.back())) {
            pending_ = text.back();
            text.pop_back();
        }
        buffer_ = platform::narrowName(text);
        // The pointers must be set anew after each assignment, which may move the string's
        // storage.
        setg(buffer_.data(), buffer_.data(), buffer_.data() + buffer_.size());
    }
    return gptr() == egptr() ? traits_type::eof() : traits_type::to_int_type(*gptr());
}

Win32ConsoleInput::Win32ConsoleInput()
{
    HANDLE in = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails for a pipe or a file, so buffer_ stays null and std::cin is untouched.
    if (in == INVALID_HANDLE_VALUE || in == nullptr || !GetConsoleMode(in, &mode))
        return;
    buffer_ = std::make_unique<Utf8InputBuffer>([in](std::wstring& text) {
        text.resize(ReadSize);
        DWORD read = 0;
        if (!ReadConsoleW(in, text.data(), ReadSize, &read, nullptr) || read == 0)
            return false;
        text.resize(read);
        return true;
    });
    previous_ = std::cin.rdbuf(buffer_.get());
}

Win32ConsoleInput::~Win32ConsoleInput()
{
    // This must happen before buffer_ is destroyed, or std::cin would keep a dangling pointer.
    if (buffer_)
        std::cin.rdbuf(previous_);
}

} // namespace brimsel::cli
