#include "ChangeLine.h"

#include "CliTexts.h"
#include "IndexListing.h"
#include "index/IndexChange.h"
#include "index/IndexFileReader.h"

namespace brimsel::cli {
namespace {

std::string counted(int number, std::string_view one, std::string_view many)
{
    return std::to_string(number) + " " + std::string(number == 1 ? one : many);
}

} // namespace

std::string changeLine(const IndexFile& existing, const AlbumTable& table)
{
    std::string line(texts::ExistingIndex);
    if (!existing.readable)
        return line + std::string(texts::ExistingUnreadable) + " (" + existing.error.text + ").";
    if (existing.defect != IndexDefect::None)
        return line + std::string(texts::ExistingMalformed) + std::string(defectText(existing.defect)) + ".";
    const IndexChange change = compareWithIndex(existing.contents, table);
    return line + counted(change.added, texts::NewAlbum, texts::NewAlbums) + ", "
        + counted(change.removed, texts::RemovedAlbum, texts::RemovedAlbums) + ", " + std::to_string(change.recounted)
        + " " + std::string(texts::OtherDiscCount) + ".";
}

} // namespace brimsel::cli
