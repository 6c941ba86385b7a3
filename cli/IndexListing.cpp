#include "IndexListing.h"

#include "CliTexts.h"
#include "index/IndexFileReader.h"
#include "platform/AnsiCodec.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <ostream>

namespace brimsel::cli {
namespace {

std::string_view defectText(IndexDefect defect)
{
    switch (defect) {
    case IndexDefect::Empty: return texts::EmptyFile;
    case IndexDefect::PartialRecord: return texts::PartialRecord;
    case IndexDefect::TooLarge: return texts::TooLarge;
    case IndexDefect::BadTitleCount: return texts::BadTitleCount;
    case IndexDefect::None: break;
    }
    return {};
}

} // namespace

bool listIndex(const std::string& path, const platform::AnsiCodec& codec, std::ostream& out, std::ostream& err)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file) {
        err << path << texts::CannotRead << '\n';
        return false;
    }
    // The size alone can rule a file out; only a file of a possible size is read.
    IndexDefect defect = checkIndexSize(size);
    IndexContents contents;
    if (defect == IndexDefect::None) {
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        defect = readIndex(bytes, contents);
    }
    if (defect != IndexDefect::None) {
        err << path << texts::NotAnIndex << defectText(defect) << '\n';
        return false;
    }

    out << texts::TitleLabel << (contents.hasTitle ? codec.toUtf8(contents.title) : std::string(texts::NoTitle))
        << '\n';
    for (const IndexContents::Album& album : contents.albums)
        out << std::setw(2) << album.discFolders << "  " << codec.toUtf8(album.name) << '\n';
    return true;
}

} // namespace brimsel::cli
