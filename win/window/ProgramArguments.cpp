/*
 * Turns the process's command line into UTF-8 arguments. `tail` only decides whether there are
 * any; the split takes the whole line from GetCommandLineW.
 */
#include "ProgramArguments.h"

#include "platform/Win32Text.h"
#include "win/core/Shell.h"

#include <windows.h>

#include <cwctype>

namespace brimsel::win {
namespace {

bool blank(const wchar_t* text)
{
    // A null tail counts as blank.
    for (; text && *text; ++text)
        if (!std::iswspace(*text))
            return false;
    return true;
}

} // namespace

std::vector<std::string> programArguments(const wchar_t* tail)
{
    if (blank(tail))
        return {};
    std::vector<std::wstring> split = splitCommandLine(GetCommandLineW());
    std::vector<std::string> arguments;
    // Entry 0 is the program's name.
    for (std::size_t index = 1; index < split.size(); ++index) {
        std::wstring& argument = split[index];
        if (index == 1) {
            // `D:" rest` becomes `D:\`: npos as the length drops all after the quote.
            const std::size_t quote = argument.find(L'"');
            if (quote != std::wstring::npos)
                argument.replace(quote, std::wstring::npos, L"\\");
        }
        arguments.push_back(platform::narrowName(argument));
    }
    return arguments;
}

} // namespace brimsel::win
