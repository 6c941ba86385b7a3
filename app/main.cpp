#include "Program.h"
#include "ProgramOptions.h"
#include "ProgramTexts.h"

#include "forms/FormTables.h"
#include "forms/ProgramTexts.h"
#include "index/CommandLineTexts.h"
#include "ui/StandardErrorReport.h"

#include <QApplication>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <csignal>
#endif

namespace {

namespace app = brimsel::app;
namespace texts = brimsel::forms::texts;

// --help and --version: the text on standard output. Output that cannot be written (a full
// device, a reader gone) is a failure, said on standard error.
int print(std::string_view text)
{
#ifndef _WIN32
    // A reader that has gone makes the write fail, which is told, instead of ending the
    // program unannounced.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    std::cout << text << std::flush;
    if (std::cout)
        return 0;
    std::cerr << texts::ProgramName << ": " << brimsel::commandline::CannotWriteOutput << '\n';
    return 1;
}

int usageError(const std::string& problem)
{
    std::cerr << texts::ProgramName << ": " << problem << '\n'
              << brimsel::commandline::helpHint(texts::ProgramName) << '\n';
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // The command line is read before Qt reaches the window system, so that --help, --version
    // and a usage error need no display and open no window.
    const app::ProgramOptions options = app::parseProgramOptions(std::vector<std::string>(argv + 1, argv + argc));
    switch (options.action) {
    case app::ProgramAction::Help:
        return print(std::string(texts::HelpOptions) + std::string(app::texts::ToolkitOptions)
                     + std::string(texts::HelpRest));
    case app::ProgramAction::Version: return print(std::string(texts::Version) + '\n');
    case app::ProgramAction::UsageError: return usageError(options.error);
    case app::ProgramAction::Run: break;
    }

    // Qt is given its own options alone: a folder after "--" is never taken for one of them.
    std::vector<std::string> toolkitArguments = options.toolkitArguments;
    std::vector<char*> toolkitArgv{argv[0]};
    for (std::string& argument : toolkitArguments)
        toolkitArgv.push_back(argument.data());
    toolkitArgv.push_back(nullptr);
    int toolkitArgc = static_cast<int>(toolkitArgv.size()) - 1;
    QApplication application(toolkitArgc, toolkitArgv.data());

    std::string error;
    std::optional<brimsel::platform::AnsiCodec> codec = brimsel::platform::AnsiCodec::open(error);
    if (!codec) {
        // Without the conversion no name could be stored right: say why and end here.
        brimsel::ui::setApplicationTitle(QString::fromLatin1(brimsel::forms::ApplicationTitle));
        brimsel::ui::showStandardErrorReport(QString::fromStdString(error));
        return 1;
    }
    // The folders keep their bytes as the system gave them, a name that is not UTF-8 included.
    app::Program program(std::move(*codec), options.folders);
    return program.run();
}
