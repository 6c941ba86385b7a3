// ALBUMS.INF as brimsel-index --list reads and prints it: the fuzzed bytes are an index file's
// contents on the fake file layer.
//
// Checked: a file is accepted exactly when its size is a multiple of 260 from 260 to 52000 and
// the title record's count is 0 or 1; reading the bytes and reading the file agree; what was
// read, written again by the album table, gives back every byte that carries meaning (the
// lengths, the names' characters and the counts); the listing has one line for the title and
// one per album with the album's count, or else one line on standard error that names the
// defect; and nothing printed holds a raw control character or bytes that are not UTF-8.
#include "EscapedText.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "SharedCodec.h"
#include "cli/IndexListing.h"
#include "index/AlbumTable.h"
#include "index/ChangeSummary.h"
#include "index/IndexFileReader.h"
#include "platform/FakeFileSystem.h"

#include <sstream>

namespace brimsel::fuzz {
namespace {

constexpr std::size_t RecordSize = sizeof(TAlbumRecord);

// A folder name with a control character and an accent, which the messages must escape.
const std::string Folder = "/Musica \x1b[2J caf\xC3\xA9";
const std::string IndexPath = Folder + "/ALBUMS.INF";

// The count field of the record at the start of `record`: 32 bits, little-endian.
std::uint32_t countOf(std::string_view record)
{
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < 4; ++i)
        count |= std::uint32_t{static_cast<unsigned char>(record[256 + i])} << (8 * i);
    return count;
}

bool sameContents(const IndexContents& a, const IndexContents& b)
{
    if (a.title != b.title || a.hasTitle != b.hasTitle || a.albums.size() != b.albums.size())
        return false;
    for (std::size_t i = 0; i < a.albums.size(); ++i)
        if (a.albums[i].name != b.albums[i].name || a.albums[i].discFolders != b.albums[i].discFolders)
            return false;
    return true;
}

void checkAcceptance(std::string_view bytes, IndexDefect defect, const IndexContents& contents)
{
    const bool sizeFits = bytes.size() % RecordSize == 0 && bytes.size() >= RecordSize && bytes.size() <= 52000;
    if (!sizeFits) {
        const IndexDefect bySize = bytes.empty() ? IndexDefect::Empty
            : bytes.size() % RecordSize != 0     ? IndexDefect::PartialRecord
                                                 : IndexDefect::TooLarge;
        require(defect == bySize, "a file of this size is refused for its size");
        require(contents.albums.empty() && !contents.hasTitle, "a refused file reads empty");
        return;
    }
    const std::uint32_t titleCount = countOf(bytes);
    require((defect == IndexDefect::None) == (titleCount <= 1), "accepted exactly when the title count is 0 or 1");
    if (defect != IndexDefect::None) {
        require(defect == IndexDefect::BadTitleCount, "the only defect of a file of a good size is its title count");
        require(contents.albums.empty() && contents.title.empty() && !contents.hasTitle, "a refused file reads empty");
        return;
    }
    require(contents.hasTitle == (titleCount == 1), "the title is there when its count is 1");
    require(contents.albums.size() == bytes.size() / RecordSize - 1, "one album for each record after the title");
}

// The meaningful bytes of a record: the length, the name's characters and the count. The name
// field's bytes after the length are left over from earlier values and mean nothing.
std::string meaningOf(std::string_view record, bool nameCounts)
{
    const auto length = static_cast<unsigned char>(record[0]);
    return std::string(record.substr(256, 4)) + (nameCounts ? std::string(record.substr(0, 1 + length)) : "");
}

void checkReencoding(std::string_view bytes, const IndexContents& contents)
{
    AlbumTable table;
    table.resetToTitle(contents.title, contents.hasTitle);
    for (const IndexContents::Album& album : contents.albums)
        require(table.appendAlbum(album.name, album.discFolders), "every album read fits the table again");
    const std::string image = table.fileImage();
    require(image.size() == bytes.size(), "written again, the index has its size", {bytes, image});
    for (std::size_t offset = 0; offset < bytes.size(); offset += RecordSize) {
        // A title record with count 0 carries no title, whatever its name field holds.
        const bool nameCounts = offset > 0 || contents.hasTitle;
        require(meaningOf(bytes.substr(offset, RecordSize), nameCounts)
                    == meaningOf(std::string_view(image).substr(offset, RecordSize), nameCounts),
                "written again, every record means what it meant", {bytes.substr(offset, RecordSize)});
    }
}

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        require(end != std::string_view::npos, "every line printed ends", {text});
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

void checkListing(const platform::FakeFileSystem& fs, IndexDefect defect, const IndexContents& contents)
{
    std::ostringstream outStream;
    std::ostringstream errStream;
    const bool listed = cli::listIndex(fs, IndexPath, sharedCodec(), outStream, errStream);
    const std::string out = outStream.str();
    const std::string err = errStream.str();
    requireTerminalSafe(out, "the listing holds no raw control character");
    requireTerminalSafe(err, "the listing's error holds no raw control character");
    require(listed == (defect == IndexDefect::None), "the listing is printed exactly when the index is well formed");
    const std::vector<std::string_view> outLines = linesOf(out);
    const std::vector<std::string_view> errLines = linesOf(err);
    if (!listed) {
        require(outLines.empty() && errLines.size() == 1, "a refused file prints one error line and nothing else");
        require(errLines[0].find(defectText(defect)) != std::string_view::npos, "the error names the defect", {err});
        return;
    }
    require(errLines.empty() && outLines.size() == 1 + contents.albums.size(), "one line for the title and each album",
            {out, err});
    for (std::size_t i = 0; i < contents.albums.size(); ++i) {
        std::istringstream line{std::string(outLines[i + 1])};
        std::int32_t count = 0;
        line >> count;
        require(!line.fail() && count == contents.albums[i].discFolders, "each album line starts with its count",
                {outLines[i + 1]});
    }
}

} // namespace
} // namespace brimsel::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace brimsel;
    using namespace brimsel::fuzz;
    const std::string_view bytes = bytesOf(data, size);

    IndexContents contents;
    const IndexDefect defect = readIndex(bytes, contents);
    checkAcceptance(bytes, defect, contents);
    if (defect == IndexDefect::None)
        checkReencoding(bytes, contents);

    platform::FakeFileSystem fs;
    fs.addFolder(Folder);
    fs.add(IndexPath, platform::Attribute::Archive, std::string(bytes));
    const IndexFile file = readIndexFile(fs, IndexPath, platform::FollowLink::Yes);
    require(file.readable && file.defect == defect, "the file reads as its bytes do");
    require(sameContents(file.contents, contents), "the file's contents are its bytes' contents");

    checkListing(fs, defect, contents);
    return 0;
}
