#include "IndexCli.h"

#include "CliTexts.h"
#include "ConsoleFrontEnd.h"
#include "IndexListing.h"
#include "Options.h"
#include "index/ErrorReport.h"
#include "index/IndexBuildCommand.h"

#include <ostream>

namespace brimsel::cli {
namespace {

ExitCode usageError(std::ostream& err, const std::string& problem)
{
    err << texts::ProgramName << ": " << problem << '\n' << texts::HelpHint << '\n';
    return ExitCode::UsageError;
}

// Builds the index in each directory in turn with one command, and so one album table, as
// successive runs of the window's execute button would.
ExitCode buildAll(Options options, platform::FileSystem& fs, const platform::AnsiCodec& codec, Console console)
{
    if (options.replace == ReplaceAnswer::Ask && !console.interactive)
        options.replace = ReplaceAnswer::No;
    ConsoleFrontEnd frontEnd(options, console.in, console.out, console.err);
    IndexBuildCommand command(fs, codec);
    bool failed = false;
    bool kept = false;
    for (const std::string& directory : options.directories) {
        frontEnd.setDestination(directory);
        const BuildResult result = command.run(frontEnd);
        switch (result.outcome) {
        case BuildOutcome::Written: break;
        case BuildOutcome::Kept: kept = true; break;
        case BuildOutcome::Refused: failed = true; break;
        case BuildOutcome::IoFailed:
            console.err << standardErrorReportText(result.error.text) << '\n';
            failed = true;
            break;
        }
    }
    if (failed)
        return ExitCode::Failed;
    return kept ? ExitCode::Kept : ExitCode::Written;
}

} // namespace

ExitCode runIndexCli(const std::vector<std::string>& args, platform::FileSystem& fs,
                     const platform::AnsiCodec& codec, Console console)
{
    std::string error;
    const Options options = parseOptions(args, error);
    if (!error.empty())
        return usageError(console.err, error);
    switch (options.action) {
    case Action::Help:
        console.out << texts::Help;
        return ExitCode::Written;
    case Action::Version:
        console.out << texts::Version << '\n';
        return ExitCode::Written;
    case Action::List:
        return listIndex(options.listFile, codec, console.out, console.err) ? ExitCode::Written : ExitCode::Failed;
    case Action::Build:
        break;
    }
    return buildAll(options, fs, codec, console);
}

} // namespace brimsel::cli
