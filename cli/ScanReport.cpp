#include "ScanReport.h"

#include "CliTexts.h"
#include "Printable.h"
#include "index/AlbumRules.h"

#include <regex>
#include <set>

namespace brimsel::cli {
namespace {

using platform::Attribute::Directory;

// A name or a path from the disk, between quotes and safe to print.
std::string quoted(std::string_view name)
{
    return "\"" + printable(name) + "\"";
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

std::vector<std::string> albumLines(const std::string& album, const std::vector<platform::DirEntry>& entries)
{
    std::vector<std::string> lines;
    std::set<int> counted;
    const std::string prefix = std::string(texts::InAlbum) + quoted(album) + ": ";
    for (const platform::DirEntry& entry : entries) {
        const std::string reason = discReason(entry);
        if (!reason.empty())
            lines.push_back(prefix + quoted(entry.name) + std::string(texts::NotCounted) + reason);
        else if (isDiscFolder(entry))
            counted.insert(entry.name[2] - '0');
    }
    // A disc missing below the highest one counted: CD1 and CD3 without CD2.
    for (int disc = 1; !counted.empty() && disc < *counted.rbegin(); ++disc)
        if (!counted.count(disc))
            lines.push_back(prefix + std::string(texts::MissingDisc) + "CD" + std::to_string(disc));
    return lines;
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

void ScanReport::destinationEntry(const platform::DirEntry& entry)
{
    if (isAlbumFolder(entry))
        albumFolders_.push_back(entry.name);
    else if (entry.attributes & Directory)
        skippedFolders_.push_back(entry);
}

void ScanReport::albumEntry(std::string_view album, const platform::DirEntry& entry)
{
    albumEntries_[std::string(album)].push_back(entry);
}

void ScanReport::listingFailed(const ListingFailure& failure)
{
    failures_.push_back(failure);
}

std::vector<std::string> ScanReport::leftOut(const platform::FileSystem& fs) const
{
    std::vector<std::string> lines;
    for (const platform::DirEntry& folder : skippedFolders_)
        lines.push_back(std::string(texts::LeftOutFolder) + quoted(folder.name) + " ("
                        + attributeReasons(folder.attributes) + ")");
    // What could not be read ended the build there; it is named with its whole path.
    for (const ListingFailure& failure : failures_) {
        std::string path = failure.folder.empty() ? destination_ : fs.join(destination_, failure.folder);
        if (!failure.entry.empty())
            path = fs.join(path, failure.entry);
        lines.push_back(std::string(failureLabel(fs.classifyListingError(failure.error), failure)) + quoted(path) + ": "
                        + fs.describeError(failure.error).text);
    }
    for (const std::string& album : albumFolders_)
        if (const auto entries = albumEntries_.find(album); entries != albumEntries_.end())
            for (std::string& line : albumLines(album, entries->second))
                lines.push_back(std::move(line));
    return lines;
}

} // namespace brimsel::cli
