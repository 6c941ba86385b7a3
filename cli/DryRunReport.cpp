/*
 * Turns the outcome of a dry run into text on one stream. The album table gives the records in
 * stored order, while the report gives the folders behind them, whose full names the stored bytes
 * may no longer show; passing each folder through storedAlbumName again ties the two together.
 * printDryRun chooses the sections and their order: records, what was left out, what would not
 * fit, then the verdict on the write. A read failure cuts this down to the left-out lines and the
 * place that failed.
 */
#include "DryRunReport.h"

#include "ChangeLine.h"
#include "CliTexts.h"
#include "IndexListing.h"
#include "Printable.h"
#include "index/AlbumRules.h"
#include "index/AlbumTable.h"
#include "index/BuildReport.h"
#include "index/IndexBuildCommand.h"
#include "index/ReportTexts.h"
#include "platform/AnsiCodec.h"

#include <algorithm>
#include <deque>
#include <map>
#include <ostream>

namespace brimsel::cli {
namespace {

// The folder names behind each stored name, in the order found.
using FoldersByStoredName = std::map<std::string, std::deque<std::string>>;

// Different folders may end up with the same stored name, so each key holds a queue and not a
// single folder.
FoldersByStoredName foldersByStoredName(const BuildReport& report, const platform::AnsiCodec& codec)
{
    FoldersByStoredName folders;
    for (const std::string& folder : report.albumFolders())
        folders[storedAlbumName(codec, folder).bytes].push_back(folder);
    return folders;
}

// The two marks are independent, so one name can carry both. The first quotes the folder's own
// name, since the substituted characters are lost from the record.
void printMarks(std::ostream& out, const std::string& folder, const platform::AnsiCodec& codec)
{
    const StoredName stored = storedAlbumName(codec, folder);
    if (stored.substituted)
        out << texts::SubstitutedMark << printable(folder) << ']';
    if (stored.cut)
        out << texts::CutMark;
}

void printSameKeyMark(std::ostream& out, const AlbumTable& table, std::int32_t slot, const platform::AnsiCodec& codec)
{
    // Sorted records with equal keys stand next to each other.
    std::string others;
    // Slot 1 is the title, so slot 2 has no neighbour before it to compare. Of three equal keys in
    // slots 5, 6 and 7, slot 6 names both others, while 5 and 7 name only 6.
    for (const std::int32_t other : {slot - 1, slot + 1})
        if (other >= 2 && other <= table.albumCount()
            && compareSortKeys(table.slot(slot).name(), table.slot(other).name()) == 0)
            others += (others.empty() ? "\"" : ", \"") + printable(codec.toUtf8(table.slot(other).name())) + "\"";
    if (!others.empty())
        out << texts::SameKeyMark << others << ']';
}

void printRecords(std::ostream& out, const AlbumTable& table, const BuildReport& report,
                  const platform::AnsiCodec& codec)
{
    const TAlbumRecord& title = table.slot(1);
    // In the title's slot the count serves as a flag, not as a number of disc folders.
    printTitleLine(out, title.count() == 1, codec.toUtf8(title.name()));
    FoldersByStoredName folders = foldersByStoredName(report, codec);
    for (std::int32_t slot = 2; slot <= table.albumCount(); ++slot) {
        const TAlbumRecord& record = table.slot(slot);
        printAlbumLine(out, record.count(), codec.toUtf8(record.name()));
        std::deque<std::string>& behind = folders[std::string(record.name())];
        // Taking the front folder off the queue leaves a different one for the next record with
        // the same stored name. A record with no folder left gets no conversion marks.
        if (!behind.empty()) {
            printMarks(out, behind.front(), codec);
            behind.pop_front();
        }
        printSameKeyMark(out, table, slot, codec);
        out << '\n';
    }
}

// The album folders that come from the 200th record on once all of them are sorted.
void printWouldNotFit(std::ostream& out, const BuildReport& report, const platform::AnsiCodec& codec)
{
    // Starts from the report's folders, not from the table. The stable sort leaves folders with
    // equal keys in the order found, and since indexes start at 0, MostAlbums is the index of the
    // first album that does not fit.
    std::vector<std::pair<std::string, std::string>> albums; // stored name, folder
    for (const std::string& folder : report.albumFolders())
        albums.emplace_back(storedAlbumName(codec, folder).bytes, folder);
    std::stable_sort(albums.begin(), albums.end(),
                     [](const auto& a, const auto& b) { return compareSortKeys(a.first, b.first) < 0; });
    out << texts::WouldNotFit << '\n';
    for (std::size_t i = AlbumTable::MostAlbums; i < albums.size(); ++i)
        out << "  " << printable(albums[i].second) << '\n';
}

std::string_view refusalText(platform::WriteRefusal refusal)
{
    switch (refusal) {
    case platform::WriteRefusal::ReadOnlyFile: return texts::ReadOnlyIndex;
    case platform::WriteRefusal::IsFolder: return texts::IndexIsFolder;
    case platform::WriteRefusal::FolderNotWritable: return texts::FolderNotWritable;
    case platform::WriteRefusal::ReadOnlyFileSystem: return texts::ReadOnlyFileSystem;
    case platform::WriteRefusal::NoFreeInode: return texts::NoFreeInode;
    case platform::WriteRefusal::PathTooLong: return texts::PathTooLong;
    case platform::WriteRefusal::ProtectedFile: return texts::ProtectedIndex;
    case platform::WriteRefusal::AppendOnlyFolder: return texts::AppendOnlyFolder;
    case platform::WriteRefusal::OtherUsersFile: return texts::OtherUsersIndex;
    // None yields an empty text; printDryRun rules it out before asking.
    case platform::WriteRefusal::None: break;
    }
    return {};
}

} // namespace

void printDryRun(std::ostream& out, const DryRunResult& result, const AlbumTable& table, const BuildReport& report,
                 const platform::FileSystem& fs, const platform::AnsiCodec& codec)
{
    // Exactly MostAlbums folders still fit; one more is an overflow.
    const bool overflow = report.albumFolders().size() > static_cast<std::size_t>(AlbumTable::MostAlbums);
    // On a failing disk only what went wrong, and where, is known.
    if (result.failure) {
        for (const std::string& line : report.leftOut(fs, printable))
            out << line << '\n';
        if (!result.failedAt.empty())
            out << report::texts::ReadFailure << '"' << printable(result.failedAt) << "\": " << result.failure->text
                << '\n';
        return;
    }
    // With no records to show and no overflow to explain, nothing is printed, not even the
    // left-out lines.
    if (!result.wouldWrite && !overflow)
        return;
    if (result.wouldWrite)
        printRecords(out, table, report, codec);
    for (const std::string& line : report.leftOut(fs, printable))
        out << line << '\n';
    if (overflow)
        printWouldNotFit(out, report, codec);
    // Only an overflow gets here without a write, and its list is then the last thing printed.
    if (!result.wouldWrite)
        return;
    if (result.refusal != platform::WriteRefusal::None) {
        out << texts::WouldNotWrite << printable(result.indexPath) << " (" << refusalText(result.refusal) << ")\n";
        return;
    }
    if (!result.wouldReplace) {
        out << texts::WouldCreate << printable(result.indexPath) << '\n';
        return;
    }
    // The comparison is made only here, where there is an existing index to replace.
    out << texts::WouldReplace << printable(result.indexPath) << '\n'
        << changeLine(result.existing, table, codec) << '\n';
}

} // namespace brimsel::cli
