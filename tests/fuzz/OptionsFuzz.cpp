// brimsel-index's option parser (cli/Options.h parseOptions): the fuzzed bytes are the
// arguments, separated by NUL bytes as in the process's own argument block.
//
// Checked: the parser either reports one usage error, escaped so that it cannot drive a
// terminal, or gives options that hold together: --help and --version only where given, a list
// that has its one file and nothing else, a build that has its directories, in the order
// given, --yes and --no never both, a dry run that is never answered for; and those options,
// written out again as a plain command line, parse to the same options.
#include "EscapedText.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "cli/CliTexts.h"
#include "cli/Options.h"

#include <algorithm>

namespace brimsel::fuzz {
namespace {

using cli::Action;
using cli::Options;
using cli::ReplaceAnswer;

// What the arguments say, read the plain way: every argument before "--" that starts with "-"
// (but "-" alone) is an option, and "--title" takes the argument after it.
struct Given {
    bool yes = false;
    bool no = false;
    bool list = false;
    bool dryRun = false;
    bool check = false;
    bool verbose = false;
    bool title = false;
    bool help = false;
};

Given givenIn(const std::vector<std::string>& args)
{
    Given given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--")
            break;
        if (arg.size() < 2 || arg[0] != '-')
            continue;
        given.yes = given.yes || arg == "--yes";
        given.no = given.no || arg == "--no";
        given.list = given.list || arg == "--list";
        given.dryRun = given.dryRun || arg == "--dry-run";
        given.check = given.check || arg == "--check";
        given.verbose = given.verbose || arg == "--verbose";
        given.help = given.help || arg == "--help" || arg == "-h" || arg == "--version";
        given.title = given.title || arg == "--title" || arg.rfind("--title=", 0) == 0;
        if (arg == "--title")
            ++i;
    }
    return given;
}

bool isSubsequence(const std::vector<std::string>& part, const std::vector<std::string>& whole)
{
    auto at = whole.begin();
    for (const std::string& item : part) {
        at = std::find(at, whole.end(), item);
        if (at == whole.end())
            return false;
        ++at;
    }
    return true;
}

// `options` as the plainest command line that asks for them.
std::vector<std::string> commandLineFor(const Options& options)
{
    if (options.action == Action::List)
        return {"--list", "--", options.listFile};
    std::vector<std::string> args;
    if (options.action == Action::Check)
        args.push_back("--check");
    if (options.hasTitle)
        args.insert(args.end(), {"--title", options.title});
    if (options.replace != ReplaceAnswer::Ask)
        args.push_back(options.replace == ReplaceAnswer::Yes ? "--yes" : "--no");
    if (options.dryRun)
        args.push_back("--dry-run");
    if (options.verbose)
        args.push_back("--verbose");
    args.push_back("--");
    args.insert(args.end(), options.directories.begin(), options.directories.end());
    return args;
}

bool sameOptions(const Options& a, const Options& b)
{
    return a.action == b.action && a.hasTitle == b.hasTitle && a.title == b.title && a.replace == b.replace
        && a.dryRun == b.dryRun && a.verbose == b.verbose && a.directories == b.directories && a.listFile == b.listFile;
}

void checkError(const std::string& error)
{
    requireTerminalSafe(error, "a usage error holds no raw control character");
    require(error.find('\n') == std::string::npos, "a usage error is one line", {error});
    const std::string_view known[] = {cli::texts::UnknownOption,      cli::texts::MissingValue,
                                      cli::texts::YesAndNo,           cli::texts::NoDirectory,
                                      cli::texts::ListTakesOneFile,   cli::texts::DryRunAsksNothing,
                                      cli::texts::CheckChangesNothing};
    require(std::any_of(std::begin(known), std::end(known),
                        [&error](std::string_view text) { return error.rfind(text, 0) == 0; }),
            "a usage error is one of the command's own", {error});
}

void checkOptions(const std::vector<std::string>& args, const Options& options)
{
    const Given given = givenIn(args);
    switch (options.action) {
    case Action::Help:
    case Action::Version: require(given.help, "help and the version only where asked for"); return;
    case Action::List:
        require(given.list && options.directories.empty() && !options.hasTitle && options.replace == ReplaceAnswer::Ask
                    && !options.dryRun && !options.verbose,
                "a list has nothing but its file");
        require(std::count(args.begin(), args.end(), options.listFile) > 0, "a list's file is one of the arguments",
                {options.listFile});
        break;
    case Action::Check:
        require(given.check && !given.list, "a check only where asked for");
        require(!options.directories.empty() && isSubsequence(options.directories, args),
                "a check has its directories, in the order given");
        require(options.replace == ReplaceAnswer::Ask && !options.dryRun, "a check writes and asks nothing");
        require(options.verbose == given.verbose && options.hasTitle == given.title, "each option is taken as given");
        break;
    case Action::Build:
        require(!given.list && !given.check, "--list and --check are never taken for a build");
        require(!options.directories.empty() && isSubsequence(options.directories, args),
                "a build has its directories, in the order given");
        require(!(given.yes && given.no), "--yes and --no are never both taken");
        require(options.replace
                    == (given.yes      ? ReplaceAnswer::Yes
                            : given.no ? ReplaceAnswer::No
                                       : ReplaceAnswer::Ask),
                "the answer is the one given");
        require(!options.dryRun || options.replace == ReplaceAnswer::Ask, "a dry run is never answered for");
        require(options.dryRun == given.dryRun && options.verbose == given.verbose && options.hasTitle == given.title,
                "each option is taken as given");
        break;
    }
    std::string error;
    const Options again = cli::parseOptions(commandLineFor(options), error);
    require(error.empty() && sameOptions(again, options), "the options written out parse to themselves", {error});
}

} // namespace
} // namespace brimsel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace brimsel::fuzz;
    const std::vector<std::string> args = splitAtNul(bytesOf(data, size));
    std::string error;
    const brimsel::cli::Options options = brimsel::cli::parseOptions(args, error);
    if (!error.empty())
        checkError(error);
    else
        checkOptions(args, options);
    return 0;
}
