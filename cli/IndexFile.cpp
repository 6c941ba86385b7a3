#include "IndexFile.h"

#include "CliTexts.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include "platform/Win32Text.h"
#endif

namespace brimsel::cli {
namespace {

// The program's paths are UTF-8. Windows takes them wide: as a narrow string it would read
// the path in the ANSI code page and miss every name that the code page lacks.
std::filesystem::path systemPath(const std::string& path)
{
#ifdef _WIN32
    return platform::wideName(path);
#else
    return path;
#endif
}

} // namespace

IndexFile readIndexFile(const std::string& path)
{
    IndexFile file;
    std::error_code error;
    const std::filesystem::path name = systemPath(path);
    const std::uintmax_t size = std::filesystem::file_size(name, error);
    std::ifstream stream(name, std::ios::binary);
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
