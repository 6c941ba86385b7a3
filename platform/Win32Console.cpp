/*
 * Lets the program write UTF-8 to its standard streams and have a Windows console receive UTF-16.
 * Each stream that leads to a console gets a buffer that gathers bytes, converts them and passes
 * them to the console; a stream redirected to a file or pipe keeps its own buffer and its bytes.
 * The old buffers return when the owning object goes.
 */
#include "Win32Console.h"

#include "Win32Text.h"

#include <iostream>
#include <windows.h>

namespace brimsel::platform {
namespace {

// Text is handed on at the latest when this much has gathered.
constexpr std::size_t HandOnSize = 4096;

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode);
}

bool writeConsole(HANDLE console, std::wstring_view text)
{
    while (!text.empty()) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(text.size() < 8192 ? text.size() : 8192);
        // The console may take less than the chunk, so only what it took is removed; a count of 0
        // must fail, or the loop would never end.
        if (!WriteConsoleW(console, text.data(), chunk, &written, nullptr) || written == 0)
            return false;
        text.remove_prefix(written);
    }
    return true;
}

} // namespace

Utf16OutputBuffer::Utf16OutputBuffer(Sink sink) : sink_(std::move(sink))
{
}

Utf16OutputBuffer::~Utf16OutputBuffer()
{
    // No more bytes can follow, so even an unfinished sequence is handed on.
    handOn(pending_.size());
}

Utf16OutputBuffer::int_type Utf16OutputBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
}

std::streamsize Utf16OutputBuffer::xsputn(const char* text, std::streamsize count)
{
    pending_.append(text, static_cast<std::size_t>(count));
    // Only complete sequences go out; the bytes of a character split between two writes wait for
    // the rest.
    if (pending_.size() >= HandOnSize && !handOn(completeUtf8Length(pending_)))
        return 0;
    return count;
}

int Utf16OutputBuffer::sync()
{
    return handOn(completeUtf8Length(pending_)) ? 0 : -1;
}

bool Utf16OutputBuffer::handOn(std::size_t length)
{
    if (length == 0)
        return true;
    const std::wstring text = wideName(std::string_view(pending_).substr(0, length));
    // Erased before the sink runs, so text that fails to be written is not sent again.
    pending_.erase(0, length);
    return sink_(text);
}

struct Win32ConsoleOutput::Redirect {
    Redirect(std::ostream& stream, HANDLE console)
        : stream(stream), buffer([console](std::wstring_view text) { return writeConsole(console, text); })
    {
        // What was written earlier must leave through the old buffer before the new one takes
        // over.
        stream.flush();
        previous = stream.rdbuf(&buffer);
    }
    ~Redirect()
    {
        // The stream must let go of `buffer` before that member is destroyed.
        stream.flush();
        stream.rdbuf(previous);
    }
    std::ostream& stream;
    Utf16OutputBuffer buffer;
    std::streambuf* previous = nullptr;
};

Win32ConsoleOutput::Win32ConsoleOutput()
{
    if (HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE); isConsole(out))
        out_ = std::make_unique<Redirect>(std::cout, out);
    if (HANDLE err = GetStdHandle(STD_ERROR_HANDLE); isConsole(err))
        err_ = std::make_unique<Redirect>(std::cerr, err);
}

Win32ConsoleOutput::~Win32ConsoleOutput() = default;

bool standardInputIsConsole()
{
    return isConsole(GetStdHandle(STD_INPUT_HANDLE));
}

std::vector<std::string> argumentsAsUtf8(int argc, wchar_t** argv)
{
    std::vector<std::string> args;
    // Starts at 1 to leave out the program's own name.
    for (int i = 1; i < argc; ++i)
        args.push_back(narrowName(argv[i]));
    return args;
}

} // namespace brimsel::platform
