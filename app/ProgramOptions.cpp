#include "ProgramOptions.h"

#include "index/CommandLineTexts.h"

#include <string_view>

namespace brimsel::app {
namespace {

// How a Qt option takes its value: none, in the next argument, or after "=" in the same one.
enum class ValueTaken { None, Next, NextOrAttached, Attached };

// The options that Qt's application object documents and takes out of the command line itself
// (QGuiApplication's, QApplication's and those of X11), spelt as Qt documents them.
struct ToolkitOption {
    std::string_view name;
    ValueTaken value;
};

constexpr ToolkitOption ToolkitOptions[] = {
    {"-platform", ValueTaken::Next},          {"-platformpluginpath", ValueTaken::Next},
    {"-platformtheme", ValueTaken::Next},     {"-plugin", ValueTaken::Next},
    {"-qwindowgeometry", ValueTaken::Next},   {"-qwindowicon", ValueTaken::Next},
    {"-qwindowtitle", ValueTaken::Next},      {"-session", ValueTaken::Next},
    {"-display", ValueTaken::Next},           {"-geometry", ValueTaken::Next},
    {"-style", ValueTaken::NextOrAttached},   {"-stylesheet", ValueTaken::NextOrAttached},
    {"-qmljsdebugger", ValueTaken::Attached}, {"-reverse", ValueTaken::None},
    {"-widgetcount", ValueTaken::None},
};

// Qt reads its options with one dash or two. `valueAttached`: the value follows "=".
const ToolkitOption* toolkitOption(std::string_view arg, bool& valueAttached)
{
    if (arg.size() > 2 && arg[1] == '-')
        arg.remove_prefix(1);
    const std::size_t equals = arg.find('=');
    valueAttached = equals != std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    for (const ToolkitOption& option : ToolkitOptions) {
        if (option.name != name)
            continue;
        const bool fits =
            option.value == ValueTaken::NextOrAttached || valueAttached == (option.value == ValueTaken::Attached);
        return fits ? &option : nullptr;
    }
    return nullptr;
}

// An option names itself in a usage error; a byte that is not printable ASCII shows as an octal
// escape, so that the error cannot drive the terminal it is printed on.
std::string shown(std::string_view arg)
{
    static constexpr char Digits[] = "01234567";
    std::string text;
    for (const char c : arg) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            text += c;
            continue;
        }
        text += '\\';
        text += Digits[byte >> 6];
        text += Digits[(byte >> 3) & 7];
        text += Digits[byte & 7];
    }
    return text;
}

ProgramOptions usageError(std::string error)
{
    ProgramOptions options;
    options.action = ProgramAction::UsageError;
    options.error = std::move(error);
    return options;
}

} // namespace

ProgramOptions parseProgramOptions(const std::vector<std::string>& arguments)
{
    ProgramOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            options.folders.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            options.action = ProgramAction::Help;
            return options;
        }
        if (arg == "--version") {
            options.action = ProgramAction::Version;
            return options;
        }
        bool valueAttached = false;
        const ToolkitOption* toolkit = toolkitOption(arg, valueAttached);
        if (toolkit == nullptr)
            return usageError(std::string(commandline::UnknownOption) + shown(arg));
        options.toolkitArguments.push_back(arg);
        if (toolkit->value == ValueTaken::None || valueAttached)
            continue;
        if (i + 1 == arguments.size())
            return usageError(std::string(commandline::MissingValue) + shown(arg));
        options.toolkitArguments.push_back(arguments[++i]);
    }
    return options;
}

} // namespace brimsel::app
