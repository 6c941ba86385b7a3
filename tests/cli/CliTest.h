#pragma once

// brimsel-index run in this process, through runIndexCli with string streams, on a real
// temporary folder and the system's own file layer.
#include "OpenCodec.h"
#include "TempDir.h"
#include "cli/IndexCli.h"
#include "platform/AnsiCodec.h"
#include "platform/NativeFileSystem.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace brimsel::test {

/// What a run of brimsel-index gave back: its exit status and both output streams.
struct CliResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs brimsel-index with `args` over `fs`, with a standard input that is no terminal, as the
/// program has it when started from a script.
inline CliResult runCli(const std::vector<std::string>& args, platform::FileSystem& fs,
                        const platform::AnsiCodec& codec)
{
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const cli::ExitCode code = cli::runIndexCli(args, fs, codec, cli::Console{in, out, err, false});
    return CliResult{static_cast<int>(code), out.str(), err.str()};
}

class CliTest : public ::testing::Test {
protected:
    CliResult run(const std::vector<std::string>& args) { return runCli(args, fs, codec); }
    /// The usual destination, "Musica" in the temporary folder.
    std::string music() const { return dir / "Musica"; }
    /// The index in `folder` of the temporary folder; empty when there is none.
    std::string index(std::string_view folder = "Musica") const
    {
        return readFile(dir / (std::string(folder) + "/ALBUMS.INF"));
    }

    TempDir dir;
    platform::NativeFileSystem fs;
    platform::AnsiCodec codec = openCodec();
};

} // namespace brimsel::test
