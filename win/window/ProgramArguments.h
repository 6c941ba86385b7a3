#pragma once

// What brimsel.exe is given on its command line, after its own name.
#include <string>
#include <vector>

namespace brimsel::win {

/// The arguments (UTF-8) that follow the program's name on its command line, split as
/// CommandLineToArgvW splits them, so that any name arrives whole. `tail` is what follows the
/// program's name, as wWinMain receives it: when it is blank there are none, and the shell is
/// not loaded for them.
///
/// A folder verb that quotes its path as "%1" or "%V" gives a drive's root as "D:\", which
/// splits into `D:"`: no Windows name holds a quote, so a quote in the first argument stands for
/// the backslash before it, and ends that argument.
std::vector<std::string> programArguments(const wchar_t* tail);

} // namespace brimsel::win
