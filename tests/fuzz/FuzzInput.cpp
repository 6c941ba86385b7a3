/*
 * Copies the pieces between NUL bytes into strings of their own.
 */
#include "FuzzInput.h"

namespace brimsel::fuzz {

std::vector<std::string> splitAtNul(std::string_view bytes)
{
    std::vector<std::string> parts;
    if (bytes.empty())
        return parts;
    for (;;) {
        const std::size_t end = bytes.find('\0');
        parts.emplace_back(bytes.substr(0, end));
        // After a final NUL the empty rest still counts: "a\0" gives "a", "".
        if (end == std::string_view::npos)
            return parts;
        bytes.remove_prefix(end + 1);
    }
}

} // namespace brimsel::fuzz
