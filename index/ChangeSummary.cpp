#include "ChangeSummary.h"

#include "AlbumTable.h"
#include "IndexChange.h"
#include "ReportTexts.h"
#include "platform/AnsiCodec.h"

namespace brimsel {
namespace {

namespace texts = report::texts;

std::string counted(int number, std::string_view one, std::string_view many)
{
    return std::to_string(number) + " " + std::string(number == 1 ? one : many);
}

std::string between(std::string_view title, const platform::AnsiCodec& codec, const ShowText& show)
{
    return "«" + show(codec.toUtf8(title)) + "»";
}

// How the title record changes, as the player will show it; empty when it does not.
std::string titleChange(const IndexContents& before, const AlbumTable& table, const platform::AnsiCodec& codec,
                        const ShowText& show)
{
    const TAlbumRecord& now = table.slot(1);
    const bool titled = now.count() == 1;
    if (before.hasTitle == titled && (!titled || before.title == now.name()))
        return {};
    std::string change(texts::TheTitle);
    if (!titled)
        return change + between(before.title, codec, show) + std::string(texts::TitleRemoved);
    if (!before.hasTitle)
        return change + between(now.name(), codec, show) + std::string(texts::TitleAdded);
    return change + between(before.title, codec, show) + std::string(texts::TitleBecomes)
        + between(now.name(), codec, show);
}

} // namespace

std::string_view defectText(IndexDefect defect)
{
    switch (defect) {
    case IndexDefect::NotAFile: return texts::NotAFile;
    case IndexDefect::Empty: return texts::EmptyFile;
    case IndexDefect::PartialRecord: return texts::PartialRecord;
    case IndexDefect::TooLarge: return texts::TooLarge;
    case IndexDefect::BadTitleCount: return texts::BadTitleCount;
    case IndexDefect::None: break;
    }
    return {};
}

std::string changeSummary(const IndexFile& existing, const AlbumTable& table, const platform::AnsiCodec& codec,
                          const ShowText& show)
{
    if (!existing.readable)
        return std::string(texts::ExistingUnreadable) + " (" + existing.error.text + ").";
    if (existing.defect != IndexDefect::None)
        return std::string(texts::ExistingMalformed) + std::string(defectText(existing.defect)) + ".";
    const IndexChange change = compareWithIndex(existing.contents, table);
    const std::string title = titleChange(existing.contents, table, codec, show);
    if (change.added == 0 && change.removed == 0 && change.recounted == 0 && title.empty())
        return std::string(texts::NoDifference) + ".";
    std::string summary = counted(change.added, texts::NewAlbum, texts::NewAlbums) + ", "
        + counted(change.removed, texts::RemovedAlbum, texts::RemovedAlbums) + ", " + std::to_string(change.recounted)
        + " " + std::string(texts::OtherDiscCount);
    if (!title.empty())
        summary += "; " + title;
    return summary + ".";
}

} // namespace brimsel
