/*
 * Reads an index and prints it as text, one line for the title and one for each album. Text from
 * the file goes through the codec to UTF-8 first, and only then through printable(), which expects
 * UTF-8. Nothing reaches `out` until the whole file has been accepted.
 */
#include "IndexListing.h"

#include "CliTexts.h"
#include "Printable.h"
#include "index/ChangeSummary.h"
#include "platform/AnsiCodec.h"

#include <iomanip>
#include <ostream>

namespace brimsel::cli {

void printAlbumLine(std::ostream& out, std::int32_t discFolders, std::string_view name)
{
    // The width holds for the count alone: 3 is padded to " 3", while 120 is printed whole.
    out << std::setw(2) << discFolders << "  " << printable(name);
}

void printTitleLine(std::ostream& out, bool hasTitle, std::string_view title)
{
    out << texts::TitleLabel << (hasTitle ? printable(title) : std::string(texts::NoTitle)) << '\n';
}

bool listIndex(const platform::FileSystem& fs, const std::string& path, const platform::AnsiCodec& codec,
               std::ostream& out, std::ostream& err)
{
    // The file the user names, through a link if need be; still only a regular file is opened.
    const IndexFile file = readIndexFile(fs, path, platform::FollowLink::Yes);
    if (!file.readable) {
        err << printable(path) << texts::CannotRead << " (" << file.error.text << ")\n";
        return false;
    }
    // Readability had to be tested first, because an IndexFile starts with the defect None even
    // when nothing was read.
    if (file.defect != IndexDefect::None) {
        err << printable(path) << texts::NotAnIndex << defectText(file.defect) << '\n';
        return false;
    }
    printTitleLine(out, file.contents.hasTitle, codec.toUtf8(file.contents.title));
    for (const IndexContents::Album& album : file.contents.albums) {
        printAlbumLine(out, album.discFolders, codec.toUtf8(album.name));
        out << '\n';
    }
    return true;
}

} // namespace brimsel::cli
