#include "IndexCli.h"

#include "CheckReport.h"
#include "CliTexts.h"
#include "ConsoleFrontEnd.h"
#include "DirectoryStreams.h"
#include "DryRunReport.h"
#include "IndexListing.h"
#include "Options.h"
#include "Printable.h"
#include "index/BuildReport.h"
#include "index/ErrorReport.h"
#include "index/IndexBuildCommand.h"
#include "index/Title.h"
#include "platform/FileSystem.h"

#include <ostream>

namespace brimsel::cli {
namespace {

ExitCode usageError(std::ostream& err, std::string_view problem)
{
    err << texts::ProgramName << ": " << problem << '\n' << commandline::helpHint(texts::ProgramName) << '\n';
    return ExitCode::UsageError;
}

BuildRequest requestFor(const Options& options, const std::string& directory)
{
    return BuildRequest{directory, options.hasTitle, options.title};
}

// Builds the index in each directory in turn with one command, and so one album table, as
// successive runs of the window's execute button would.
ExitCode buildAll(const Options& options, platform::FileSystem& fs, const platform::AnsiCodec& codec, Console console)
{
    DirectoryStreams streams(console.out, console.err, options.directories.size() > 1);
    ConsoleFrontEnd frontEnd(options.replace, console.interactive, codec, console.in, streams);
    IndexBuildCommand command(fs, codec);
    bool failed = false;
    bool kept = false;
    for (const std::string& directory : options.directories) {
        streams.enter(directory);
        BuildReport report(directory);
        const BuildResult result =
            command.run(requestFor(options, directory), frontEnd, options.verbose ? &report : nullptr);
        switch (result.outcome) {
        case BuildOutcome::Written: break;
        case BuildOutcome::Kept: kept = true; break;
        case BuildOutcome::Refused:
            // The system's reason, where the folder itself takes no new file.
            if (result.error.code != 0)
                streams.err() << result.error.text << '\n';
            failed = true;
            break;
        case BuildOutcome::IoFailed:
            streams.err() << standardErrorReportText(result.error.text) << '\n';
            failed = true;
            break;
        }
        for (const std::string& line : report.leftOut(fs, printable))
            streams.err() << line << '\n';
    }
    if (failed)
        return ExitCode::Failed;
    return kept ? ExitCode::Kept : ExitCode::Written;
}

// Runs each build up to the point of writing and prints what it found; writes and asks nothing.
ExitCode dryRunAll(const Options& options, platform::FileSystem& fs, const platform::AnsiCodec& codec, Console console)
{
    DirectoryStreams streams(console.out, console.err, options.directories.size() > 1);
    ConsoleFrontEnd frontEnd(ReplaceAnswer::No, console.interactive, codec, console.in, streams);
    IndexBuildCommand command(fs, codec);
    bool failed = false;
    for (const std::string& directory : options.directories) {
        streams.enter(directory);
        BuildReport report(directory);
        // The report names each directory on standard output, even one that ends before its
        // records; so the heading goes there first.
        std::ostream& out = streams.out();
        const DryRunResult result = command.dryRun(requestFor(options, directory), frontEnd, &report);
        printDryRun(out, result, command.table(), report, fs, codec);
        failed = failed || !result.wouldWrite || result.refusal != platform::WriteRefusal::None;
    }
    return failed ? ExitCode::Failed : ExitCode::Written;
}

// Compares the index on disk in each directory with the one a build would write now; writes
// and asks nothing. Without --title, the title is the one each index holds.
ExitCode checkAll(const Options& options, platform::FileSystem& fs, const platform::AnsiCodec& codec, Console console)
{
    DirectoryStreams streams(console.out, console.err, options.directories.size() > 1);
    ConsoleFrontEnd frontEnd(ReplaceAnswer::No, console.interactive, codec, console.in, streams);
    IndexBuildCommand command(fs, codec);
    const CheckedTitle title = options.hasTitle ? CheckedTitle::Requested : CheckedTitle::OnDisk;
    bool allAgree = true;
    for (const std::string& directory : options.directories) {
        streams.enter(directory);
        BuildReport report(directory);
        const CheckResult result =
            command.check(requestFor(options, directory), title, frontEnd, options.verbose ? &report : nullptr);
        printCheck(streams, result, command.table(), codec, options.verbose);
        for (const std::string& line : report.leftOut(fs, printable))
            streams.err() << line << '\n';
        allAgree = allAgree && result.verdict == CheckVerdict::Agrees;
    }
    return allAgree ? ExitCode::Written : ExitCode::Failed;
}

ExitCode runCommand(const std::vector<std::string>& args, platform::FileSystem& fs, const platform::AnsiCodec& codec,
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
    case Action::Build:
    case Action::Check: break;
    }
    if (titleCharacters(codec, options.title) > MaxTitleCharacters)
        return usageError(console.err, texts::TitleTooLong);
    if (options.action == Action::Check)
        return checkAll(options, fs, codec, console);
    if (options.dryRun)
        return dryRunAll(options, fs, codec, console);
    return buildAll(options, fs, codec, console);
}

} // namespace

ExitCode runIndexCli(const std::vector<std::string>& args, platform::FileSystem& fs, const platform::AnsiCodec& codec,
                     Console console)
{
    ExitCode code = runCommand(args, fs, codec, console);
    // What could not be printed is a failure, not a success nobody saw: a full device or a
    // closed standard output tells only when the stream is flushed.
    if (!console.out.flush()) {
        console.err << texts::ProgramName << ": " << texts::CannotWriteOutput << '\n';
        code = ExitCode::Failed;
    }
    // Where standard error itself fails, nobody can be told; the status says it all the same.
    if (!console.err.flush())
        code = ExitCode::Failed;
    return code;
}

} // namespace brimsel::cli
