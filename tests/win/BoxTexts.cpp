/*
 * Builds the expected box texts from a fixed text, an empty line and the details, with accented
 * letters as UTF-8 byte escapes.
 */
#include "BoxTexts.h"

namespace driver {

std::string questionTelling(const std::string& change)
{
    return std::string(ReplaceQuestion) + "\n\n" + change;
}

std::string createdInSample(long long albums)
{
    return std::string(Created) + "\n\n" + std::to_string(albums)
        + " album scritti in ALBUMS.INF.\n"
          "\"Dvo\xC5\x99\xC3\xA1k - Sinfonie\" sul lettore: \"Dvo?\xC3\xA1k - Sinfonie\" (caratteri sostituiti da "
          "\"?\")";
}

} // namespace driver
