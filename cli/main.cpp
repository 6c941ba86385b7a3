// brimsel-index: builds ALBUMS.INF from the command line.
#include "CliTexts.h"
#include "IndexCli.h"
#include "platform/AnsiCodec.h"
#include "platform/NativeFileSystem.h"

#include <iostream>

#ifdef _WIN32
#include "Win32ConsoleInput.h"
#include "platform/Win32Console.h"
#else
#include <csignal>
#include <unistd.h>
#endif

namespace {

int run(const std::vector<std::string>& args, bool interactive)
{
    namespace cli = brimsel::cli;
    std::string error;
    const std::optional<brimsel::platform::AnsiCodec> codec = brimsel::platform::AnsiCodec::open(error);
    if (!codec) {
        std::cerr << cli::texts::ProgramName << ": " << cli::texts::NoConversion << error << '\n';
        return static_cast<int>(cli::ExitCode::Failed);
    }
    brimsel::platform::NativeFileSystem fs;
    const cli::Console console{std::cin, std::cout, std::cerr, interactive};
    return static_cast<int>(cli::runIndexCli(args, fs, *codec, console));
}

} // namespace

#ifdef _WIN32
// The wide entry point, so that arguments arrive whole whatever the ANSI code page lacks; the
// texts reach a console as UTF-16 and pipes or files as UTF-8, and a console's answers are
// read as UTF-16 too.
int wmain(int argc, wchar_t** argv)
{
    const brimsel::platform::Win32ConsoleOutput consoleOutput;
    const brimsel::cli::Win32ConsoleInput consoleInput;
    return run(brimsel::platform::argumentsAsUtf8(argc, argv), brimsel::platform::standardInputIsConsole());
}
#else
int main(int argc, char** argv)
{
    // A reader that has gone (`brimsel-index … | head`) makes writing fail, which is reported,
    // instead of ending the program unannounced.
    std::signal(SIGPIPE, SIG_IGN);
    return run(std::vector<std::string>(argv + 1, argv + argc), isatty(STDIN_FILENO) == 1);
}
#endif
