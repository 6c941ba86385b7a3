#include "BuildReport.h"

#include "AlbumRules.h"
#include "AlbumTable.h"
#include "ReportTexts.h"
#include "platform/AnsiCodec.h"

#include <algorithm>
#include <regex>
#include <set>

namespace brimsel {
namespace {

namespace texts = report::texts;
using platform::Attribute::Directory;

// A name or a path from the disk, between quotes, as the front end shows it.
std::string quoted(const ShowText& show, std::string_view name)
{
    return "\"" + show(name) + "\"";
}

// Names that a user means as disc folders even where they do not count: "CD5", "CD01",
// "CD 1", "Disc1", "Disk 2".
const std::regex& discLikeName()
{
    static const std::regex pattern("(cd|disc|disk)[ _-]*[0-9]+", std::regex::icase);
    return pattern;
}

// Why an entry of an album folder that looks like a disc folder does not count; empty when it
// counts or does not look like one.
std::string discReason(const platform::DirEntry& entry)
{
    if (isDiscFolderName(entry.name)) {
        if (!(entry.attributes & Directory))
            return std::string(texts::IsAFile);
        return isDiscFolder(entry) ? std::string() : attributeReasons(entry.attributes);
    }
    std::smatch match;
    if (!(entry.attributes & Directory) || !std::regex_match(entry.name, match, discLikeName()))
        return {};
    const bool cd = match[1].length() == 2;
    return std::string(cd ? texts::OtherNumber : texts::OtherWord);
}

// What befell a folder that could not be read whole.
std::string_view failureLabel(platform::ListingError kind, const ListingFailure& failure)
{
    switch (kind) {
    case platform::ListingError::Gone: return texts::Vanished;
    case platform::ListingError::Refused:
        return failure.entry.empty() ? texts::ListingRefused : texts::AttributesRefused;
    case platform::ListingError::Failed: break;
    }
    return texts::ReadFailure;
}

} // namespace

std::string attributeReasons(platform::AttributeSet attributes)
{
    namespace A = platform::Attribute;
    std::string reasons;
    const auto add = [&](std::string_view reason) { reasons += (reasons.empty() ? "" : ", ") + std::string(reason); };
    if (attributes & A::ReparsePoint)
        add(texts::Link);
    if (attributes & A::Hidden)
        add(texts::Hidden);
    if (attributes & A::System)
        add(texts::System);
    if (attributes & A::ReadOnly)
        add(texts::ReadOnly);
    const platform::AttributeSet known = A::Directory | A::ReparsePoint | A::Hidden | A::System | A::ReadOnly;
    if (const platform::AttributeSet other = attributes & ~known)
        add(std::string(texts::OtherAttribute) + std::to_string(other));
    return reasons;
}

void BuildReport::destinationEntry(const platform::DirEntry& entry)
{
    if (isAlbumFolder(entry))
        albumFolders_.push_back(entry.name);
    else if (entry.attributes & Directory)
        skippedFolders_.push_back(entry);
}

void BuildReport::albumEntry(std::string_view album, const platform::DirEntry& entry)
{
    albumEntries_[std::string(album)].push_back(entry);
}

void BuildReport::listingFailed(const ListingFailure& failure)
{
    failures_.push_back(failure);
}

std::vector<std::string> BuildReport::leftOutFolders(const ShowText& show) const
{
    std::vector<std::string> lines;
    for (const platform::DirEntry& folder : skippedFolders_)
        lines.push_back(std::string(texts::LeftOutFolder) + quoted(show, folder.name) + " ("
                        + attributeReasons(folder.attributes) + ")");
    return lines;
}

std::vector<std::string> BuildReport::albumLines(const ShowText& show) const
{
    std::vector<std::string> lines;
    for (const std::string& album : albumFolders_) {
        const auto entries = albumEntries_.find(album);
        if (entries == albumEntries_.end())
            continue;
        std::set<int> counted;
        const std::string prefix = std::string(texts::InAlbum) + quoted(show, album) + ": ";
        for (const platform::DirEntry& entry : entries->second) {
            const std::string reason = discReason(entry);
            if (!reason.empty())
                lines.push_back(prefix + quoted(show, entry.name) + std::string(texts::NotCounted) + reason);
            else if (isDiscFolder(entry))
                counted.insert(discNumber(entry.name));
        }
        // A disc missing below the highest one counted: CD1 and CD3 without CD2.
        for (int disc = 1; !counted.empty() && disc < *counted.rbegin(); ++disc)
            if (!counted.count(disc))
                lines.push_back(prefix + std::string(texts::MissingDisc) + "CD" + std::to_string(disc));
    }
    return lines;
}

std::vector<std::string> BuildReport::leftOut(const platform::FileSystem& fs, const ShowText& show) const
{
    std::vector<std::string> lines = leftOutFolders(show);
    // What could not be read ended the build there; it is named with its whole path.
    for (const ListingFailure& failure : failures_) {
        std::string path = failure.folder.empty() ? destination_ : fs.join(destination_, failure.folder);
        if (!failure.entry.empty())
            path = fs.join(path, failure.entry);
        lines.push_back(std::string(failureLabel(fs.classifyListingError(failure.error), failure)) + quoted(show, path)
                        + ": " + fs.describeError(failure.error).text);
    }
    for (std::string& line : albumLines(show))
        lines.push_back(std::move(line));
    return lines;
}

std::vector<std::string> BuildReport::afterWriting(const AlbumTable& table, const platform::AnsiCodec& codec,
                                                   const ShowText& show) const
{
    // Each kind of thing told in an order of its own, not the order the disk lists them in, so
    // that the same collection always reads the same.
    std::vector<std::string> folders = leftOutFolders(show);
    std::vector<std::string> names;
    for (const std::string& folder : albumFolders_) {
        const StoredName stored = storedAlbumName(codec, folder);
        if (!stored.substituted && !stored.cut)
            continue;
        std::string line =
            quoted(show, folder) + std::string(texts::OnThePlayer) + quoted(show, codec.toUtf8(stored.bytes));
        if (stored.substituted)
            line += texts::SubstitutedNote;
        if (stored.cut)
            line += texts::CutNote;
        names.push_back(std::move(line));
    }
    std::vector<std::string> discs = albumLines(show);
    std::vector<std::string> told;
    for (std::vector<std::string>* group : {&folders, &names, &discs}) {
        std::stable_sort(group->begin(), group->end());
        told.insert(told.end(), group->begin(), group->end());
    }
    if (told.empty())
        return told;
    const std::int32_t albums = table.albumCount() - 1;
    told.insert(told.begin(),
                std::to_string(albums) + std::string(albums == 1 ? texts::AlbumWritten : texts::AlbumsWritten));
    return told;
}

} // namespace brimsel
