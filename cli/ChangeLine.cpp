/*
 * Joins a fixed opening text to the summary changeSummary() works out, handing it printable to
 * convert titles.
 */
#include "ChangeLine.h"

#include "CliTexts.h"
#include "Printable.h"
#include "index/ChangeSummary.h"

namespace brimsel::cli {

std::string changeLine(const IndexFile& existing, const AlbumTable& table, const platform::AnsiCodec& codec)
{
    return std::string(texts::ExistingIndex) + changeSummary(existing, table, codec, printable);
}

} // namespace brimsel::cli
