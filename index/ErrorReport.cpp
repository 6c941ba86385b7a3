/*
 * Ends an error message with a full stop, judging by its last byte alone.
 */
#include "ErrorReport.h"

namespace brimsel {

std::string standardErrorReportText(std::string_view message)
{
    std::string text(message);
    // Compared unsigned, so a last byte of 0x80 or more, as in a final "è", also gets the stop.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace brimsel
