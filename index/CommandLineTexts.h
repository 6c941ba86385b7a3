#pragma once

// What both programs, brimsel-index and the window brimsel, say on the command line about the
// options themselves, in Italian like the rest of their texts, so that the two speak alike.
#include <string>
#include <string_view>

namespace brimsel::commandline {

// Usage errors follow "PROGRAM: " and are followed by the help hint.
constexpr std::string_view UnknownOption = "opzione sconosciuta: ";
constexpr std::string_view MissingValue = "manca il valore dell'opzione ";

// Follows "PROGRAM: " when what the program printed could not be written.
constexpr std::string_view CannotWriteOutput = "impossibile scrivere sullo standard output";

/// The line after a usage error, naming the option that tells how `program` is used.
inline std::string helpHint(std::string_view program)
{
    return "Usare '" + std::string(program) + " --help' per maggiori informazioni.";
}

} // namespace brimsel::commandline
