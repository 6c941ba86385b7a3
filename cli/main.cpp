// brimsel-index: builds ALBUMS.INF from the command line.
#include "IndexCli.h"
#include "platform/AnsiCodec.h"
#include "platform/NativeFileSystem.h"

#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    brimsel::platform::NativeFileSystem fs;
    const brimsel::platform::AnsiCodec codec;
    const std::vector<std::string> args(argv + 1, argv + argc);
    const brimsel::cli::Console console{std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) == 1};
    return static_cast<int>(brimsel::cli::runIndexCli(args, fs, codec, console));
}
