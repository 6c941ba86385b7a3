#include "IndexFile.h"

#include "CliTexts.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace brimsel::cli {

IndexFile readIndexFile(const std::string& path)
{
    IndexFile file;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream stream(path, std::ios::binary);
    if (error || !stream)
        return file;
    file.readable = true;
    file.defect = checkIndexSize(size);
    if (file.defect == IndexDefect::None) {
        const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        file.defect = readIndex(bytes, file.contents);
    }
    return file;
}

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

} // namespace brimsel::cli
