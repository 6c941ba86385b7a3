// The window program's command line, read before Qt starts: its own options, Qt's, the folder
// and the usage errors.
#include "app/ProgramOptions.h"
#include "CaseLabel.h"

#include <gtest/gtest.h>

namespace brimsel::app {
namespace {

struct OptionsCase : test::LabelledCase {
    std::vector<std::string> arguments;
    ProgramAction action;
    std::vector<std::string> folders;
    std::vector<std::string> toolkitArguments;
    std::string error;
};

class ProgramOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ProgramOptionsTest, ReadsTheCommandLine)
{
    const ProgramOptions options = parseProgramOptions(GetParam().arguments);
    EXPECT_EQ(options.action, GetParam().action);
    EXPECT_EQ(options.error, GetParam().error);
    if (options.action != ProgramAction::Run)
        return;
    EXPECT_EQ(options.folders, GetParam().folders);
    EXPECT_EQ(options.toolkitArguments, GetParam().toolkitArguments);
}

using Args = std::vector<std::string>;
constexpr ProgramAction Run = ProgramAction::Run;
constexpr ProgramAction Help = ProgramAction::Help;
constexpr ProgramAction Version = ProgramAction::Version;
constexpr ProgramAction Usage = ProgramAction::UsageError;

INSTANTIATE_TEST_SUITE_P(
    Arguments, ProgramOptionsTest,
    ::testing::Values(
        OptionsCase{"Nothing", {}, Run, {}, {}, ""}, OptionsCase{"AFolder", {"/musica"}, Run, {"/musica"}, {}, ""},
        // Every folder is handed on; the window takes the first.
        OptionsCase{"SeveralFolders", {"uno", "due"}, Run, {"uno", "due"}, {}, ""},
        OptionsCase{"Help", {"--help"}, Help, {}, {}, ""}, OptionsCase{"ShortHelp", {"-h"}, Help, {}, {}, ""},
        OptionsCase{"Version", {"--version"}, Version, {}, {}, ""},
        OptionsCase{"HelpAfterAFolder", {"/musica", "--help"}, Help, {}, {}, ""},
        // The first of them decides, as getopt reads them.
        OptionsCase{"HelpBeforeUnknown", {"--help", "--bogus"}, Help, {}, {}, ""},
        OptionsCase{"UnknownBeforeHelp", {"--bogus", "--help"}, Usage, {}, {}, "opzione sconosciuta: --bogus"},
        OptionsCase{"UnknownLong", {"--verbose", "/musica"}, Usage, {}, {}, "opzione sconosciuta: --verbose"},
        OptionsCase{"UnknownShort", {"-x"}, Usage, {}, {}, "opzione sconosciuta: -x"},
        OptionsCase{"UnknownAfterAFolder", {"/musica", "-x"}, Usage, {}, {}, "opzione sconosciuta: -x"},
        // An option's bytes that would drive a terminal are shown escaped.
        OptionsCase{
            "UnknownWithControls", {"-\x1B[2J\\\xE9"}, Usage, {}, {}, "opzione sconosciuta: -\\033[2J\\134\\351"},
        // After "--" everything is a folder, whatever it looks like.
        OptionsCase{"FolderAfterDashes", {"--", "-x"}, Run, {"-x"}, {}, ""},
        OptionsCase{"HelpAfterDashes", {"--", "--help"}, Run, {"--help"}, {}, ""},
        OptionsCase{"DashesTwice", {"--", "--"}, Run, {"--"}, {}, ""},
        OptionsCase{"QtOptionAfterDashes", {"--", "-reverse"}, Run, {"-reverse"}, {}, ""},
        // A lone "-" is a name, as for brimsel-index.
        OptionsCase{"LoneDash", {"-"}, Run, {"-"}, {}, ""},
        // Qt's own options reach Qt alone, with their values, and the folder stays the program's.
        OptionsCase{"QtOptions",
                    {"-platform", "offscreen", "/musica", "-reverse", "--style", "fusion", "-stylesheet=a.qss"},
                    Run,
                    {"/musica"},
                    {"-platform", "offscreen", "-reverse", "--style", "fusion", "-stylesheet=a.qss"},
                    ""},
        OptionsCase{"QtOptionValueLikeAnOption", {"-qwindowtitle", "--help"}, Run, {}, {"-qwindowtitle", "--help"}, ""},
        OptionsCase{"QtOptionWithoutItsValue", {"-platform"}, Usage, {}, {}, "manca il valore dell'opzione -platform"},
        // Only the forms Qt reads: a value after "=" only where Qt takes one there.
        OptionsCase{"QtOptionValueAttachedWhereQtTakesNone",
                    {"-platform=offscreen"},
                    Usage,
                    {},
                    {},
                    "opzione sconosciuta: -platform=offscreen"},
        OptionsCase{"QtFlagWithAValue", {"-reverse=1"}, Usage, {}, {}, "opzione sconosciuta: -reverse=1"}),
    test::ByLabel());

} // namespace
} // namespace brimsel::app
