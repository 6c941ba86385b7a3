// brimsel-index: builds ALBUMS.INF from the command line.
#include "IndexCli.h"
#include "platform/AnsiCodec.h"
#include "platform/NativeFileSystem.h"

#include <iostream>

#ifdef _WIN32
#include "platform/Win32Console.h"
#else
#include <unistd.h>
#endif

namespace {

int run(const std::vector<std::string>& args, bool interactive)
{
    brimsel::platform::NativeFileSystem fs;
    const brimsel::platform::AnsiCodec codec;
    const brimsel::cli::Console console{std::cin, std::cout, std::cerr, interactive};
    return static_cast<int>(brimsel::cli::runIndexCli(args, fs, codec, console));
}

} // namespace

#ifdef _WIN32
// The wide entry point, so that arguments arrive whole whatever the ANSI code page lacks; the
// texts reach a console as UTF-16 and pipes or files as UTF-8.
int wmain(int argc, wchar_t** argv)
{
    const brimsel::platform::Win32ConsoleOutput consoleOutput;
    return run(brimsel::platform::argumentsAsUtf8(argc, argv), brimsel::platform::standardInputIsConsole());
}
#else
int main(int argc, char** argv)
{
    return run(std::vector<std::string>(argv + 1, argv + argc), isatty(STDIN_FILENO) == 1);
}
#endif
