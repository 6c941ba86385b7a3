/*
 * Turns the argument list into Options in one pass, then judges the combination of what was found.
 * The pass collects flags and operands, and takeValue() may move its index past a value. Rules
 * that involve several options wait until after the loop, so the order of the arguments does not
 * matter to them. `error` is written only on failure and never cleared, so the caller passes it
 * empty and looks at it before using the result.
 */
#include "Options.h"

#include "CliTexts.h"
#include "Printable.h"

#include <string_view>

namespace brimsel::cli {

namespace {

// Takes the value of `--name VALUE` or `--name=VALUE`; false when it is missing.
bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value,
               bool& matched)
{
    // The result and `matched` together tell three cases apart: another argument (true,
    // unmatched), a value taken (true, matched) and a missing value (false, matched).
    const std::string_view arg = args[i];
    matched = false;
    if (arg == name) {
        matched = true;
        if (i + 1 == args.size())
            return false;
        // Moving the caller's index keeps the value from being parsed again, so `--title --list`
        // makes "--list" the title.
        value = args[++i];
        return true;
    }
    // The size test keeps arg[name.size()] in range, and the '=' test keeps "--titles" from
    // passing as "--title". `--title=` gives an empty value, not a missing one.
    if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
        matched = true;
        value = std::string(arg.substr(name.size() + 1));
    }
    return true;
}

} // namespace

Options parseOptions(const std::vector<std::string>& args, std::string& error)
{
    Options options;
    bool yes = false;
    bool no = false;
    bool list = false;
    bool optionsEnded = false;
    std::vector<std::string> operands;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty argument count as operands, as does everything after "--".
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Help and version end the parsing at once, so mistakes further along go unreported; an
        // earlier unknown option has already returned its error.
        if (arg == "--help" || arg == "-h") {
            options.action = Action::Help;
            return options;
        }
        if (arg == "--version") {
            options.action = Action::Version;
            return options;
        }
        if (arg == "--yes") {
            yes = true;
            continue;
        }
        if (arg == "--no") {
            no = true;
            continue;
        }
        bool matched = false;
        if (!takeValue(args, i, "--title", options.title, matched)) {
            error = std::string(texts::MissingValue) + "--title";
            return options;
        }
        if (matched) {
            options.hasTitle = true;
            continue;
        }
        if (arg == "--list") {
            list = true;
            continue;
        }
        if (arg == "--dry-run") {
            options.dryRun = true;
            continue;
        }
        if (arg == "--check") {
            options.action = Action::Check;
            continue;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        error = std::string(texts::UnknownOption) + printable(arg);
        return options;
    }

    if (list) {
        if (operands.size() != 1 || yes || no || options.hasTitle || options.dryRun || options.verbose) {
            error = texts::ListTakesOneFile;
            return options;
        }
        options.action = Action::List;
        options.listFile = operands.front();
        return options;
    }
    // The first rule that applies gives the message: `--dry-run --yes --no` is reported as yes
    // against no, not as a dry run that asks nothing.
    if (options.action == Action::Check && (yes || no || options.dryRun))
        error = texts::CheckChangesNothing;
    else if (yes && no)
        error = texts::YesAndNo;
    else if (options.dryRun && (yes || no))
        error = texts::DryRunAsksNothing;
    else if (operands.empty())
        error = texts::NoDirectory;
    options.replace = yes ? ReplaceAnswer::Yes : no ? ReplaceAnswer::No : ReplaceAnswer::Ask;
    options.directories = std::move(operands);
    return options;
}

} // namespace brimsel::cli
