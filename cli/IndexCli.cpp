#include "IndexCli.h"

#include "CliTexts.h"
#include "ConsoleFrontEnd.h"
#include "DryRunReport.h"
#include "IndexListing.h"
#include "Options.h"
#include "ScanReport.h"
#include "index/ErrorReport.h"
#include "index/IndexBuildCommand.h"
#include "index/Title.h"
#include "platform/FileSystem.h"

#include <ostream>

namespace brimsel::cli {
namespace {

ExitCode usageError(std::ostream& err, std::string_view problem)
{
    err << texts::ProgramName << ": " << problem << '\n' << texts::HelpHint << '\n';
    return ExitCode::UsageError;
}

BuildRequest requestFor(const Options& options, const std::string& directory)
{
    return BuildRequest{directory, options.hasTitle, options.title};
}

// Builds the index in each directory in turn with one command, and so one album table, as
// successive runs of the window's execute button would.
ExitCode buildAll(Options options, platform::FileSystem& fs, const platform::AnsiCodec& codec, Console console)
{
    if (options.replace == ReplaceAnswer::Ask && !console.interactive)
        options.replace = ReplaceAnswer::No;
    ConsoleFrontEnd frontEnd(options.replace, fs, console.in, console.out, console.err);
    IndexBuildCommand command(fs, codec);
    bool failed = false;
    bool kept = false;
    for (const std::string& directory : options.directories) {
        ScanReport report(directory);
        const BuildResult result =
            command.run(requestFor(options, directory), frontEnd, options.verbose ? &report : nullptr);
        switch (result.outcome) {
        case BuildOutcome::Written: break;
        case BuildOutcome::Kept: kept = true; break;
        case BuildOutcome::Refused:
            // The system's reason, where the folder itself takes no new file.
            if (result.error.code != 0)
                console.err << result.error.text << '\n';
            failed = true;
            break;
        case BuildOutcome::IoFailed:
            console.err << standardErrorReportText(result.error.text) << '\n';
            failed = true;
            break;
        }
        for (const std::string& line : report.leftOut(fs))
            console.err << line << '\n';
    }
    if (failed)
        return ExitCode::Failed;
    return kept ? ExitCode::Kept : ExitCode::Written;
}

// Runs each build up to the point of writing and prints what it found; writes and asks nothing.
ExitCode dryRunAll(const Options& options, platform::FileSystem& fs, const platform::AnsiCodec& codec, Console console)
{
    ConsoleFrontEnd frontEnd(ReplaceAnswer::No, fs, console.in, console.out, console.err);
    IndexBuildCommand command(fs, codec);
    bool failed = false;
    for (const std::string& directory : options.directories) {
        if (options.directories.size() > 1)
            console.out << texts::DirectoryHeading << directory << '\n';
        ScanReport report(directory);
        const DryRunResult result = command.dryRun(requestFor(options, directory), frontEnd, &report);
        printDryRun(console.out, result, command.table(), report, fs, codec);
        failed = failed || !result.wouldWrite;
    }
    return failed ? ExitCode::Failed : ExitCode::Written;
}

} // namespace

ExitCode runIndexCli(const std::vector<std::string>& args, platform::FileSystem& fs, const platform::AnsiCodec& codec,
                     Console console)
{
    std::string error;
    const Options options = parseOptions(args, error);
    if (!error.empty())
        return usageError(console.err, error);
    switch (options.action) {
    case Action::Help: console.out << texts::Help; return ExitCode::Written;
    case Action::Version: console.out << texts::Version << '\n'; return ExitCode::Written;
    case Action::List:
        return listIndex(fs, options.listFile, codec, console.out, console.err) ? ExitCode::Written : ExitCode::Failed;
    case Action::Build: break;
    }
    if (titleCharacters(codec, options.title) > MaxTitleCharacters)
        return usageError(console.err, texts::TitleTooLong);
    if (options.dryRun)
        return dryRunAll(options, fs, codec, console);
    return buildAll(options, fs, codec, console);
}

} // namespace brimsel::cli
