/*
 * Does the path work behind the folder list: splits a shown path into its chain of folders, lists
 * what lies below, finds a folder to open in and remembers those shown before. rootLength marks
 * the part of a path that is neither split nor climbed past; parentFolderOf stops there, and the
 * searches for an existing folder climb with it. The current directory is changed in openingFolder
 * alone, and LastFolders holds the state kept between calls.
 */
#include "FolderDialog.h"

#include "platform/FileSystem.h"

#include <algorithm>

namespace brimsel::forms {
namespace {

bool isSeparator(char c, PathStyle style)
{
    return c == '/' || (style == PathStyle::Windows && c == '\\');
}

char separatorOf(PathStyle style)
{
    return style == PathStyle::Windows ? '\\' : '/';
}

// The length of the root at the start of `path`: "/" on POSIX; "c:\" (or "c:"), or
// "\\server\share\" on Windows. 0 when the path has none.
std::size_t rootLength(std::string_view path, PathStyle style)
{
    if (style == PathStyle::Posix)
        return !path.empty() && path[0] == '/' ? 1 : 0;
    if (path.size() >= 2 && path[1] == ':')
        return path.size() >= 3 && isSeparator(path[2], style) ? 3 : 2;
    if (path.size() >= 2 && isSeparator(path[0], style) && isSeparator(path[1], style)) {
        // A share: the server, the share's name and the separator after it.
        std::size_t end = path.find_first_of("\\/", 2);
        if (end != std::string_view::npos)
            end = path.find_first_of("\\/", end + 1);
        return end == std::string_view::npos ? path.size() : end + 1;
    }
    return 0;
}

// Folds ASCII and Latin-1 letters (UTF-8 C3 80 to C3 9E) to lower case, byte by byte.
std::string folded(std::string_view name)
{
    std::string text(name);
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 'A' && byte <= 'Z') {
            text[i] = static_cast<char>(byte + 32);
        } else if (byte == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            // In UTF-8 the lower-case letter's second byte is 32 higher: C3 89 (É) becomes C3 A9
            // (é). C3 97 is the multiplication sign, which has no lower case.
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                text[i + 1] = static_cast<char>(next + 32);
            ++i;
        }
    }
    return text;
}

// `path` lies in `folder` or is it, compared as `style` compares names.
bool liesIn(std::string_view path, std::string_view folder, PathStyle style)
{
    std::string inner(path);
    std::string outer(folder);
    if (style == PathStyle::Windows) {
        inner = folded(inner);
        outer = folded(outer);
        std::replace(inner.begin(), inner.end(), '/', '\\');
        std::replace(outer.begin(), outer.end(), '/', '\\');
    }
    const char separator = separatorOf(style);
    // Both sides end in a separator before the comparison, so "/a/bc" does not count as lying in
    // "/a/b", while a folder does lie in itself.
    if (inner.empty() || inner.back() != separator)
        inner += separator;
    if (outer.empty() || outer.back() != separator)
        outer += separator;
    return inner.compare(0, outer.size(), outer) == 0;
}

} // namespace

bool isPathSeparator(char c, PathStyle style)
{
    return isSeparator(c, style);
}

std::size_t pathRootLength(std::string_view path, PathStyle style)
{
    return rootLength(path, style);
}

// Gives the root, each folder down to the shown one, then its subfolders, each line with its full
// path and depth. For "/a/b" with the subfolder "c" that is "/" at level 0, "a" at 1, "b" at 2 as
// the shown folder, and "c" at 3 with the path "/a/b/c". Subfolders keep the order they are handed
// in.
std::vector<FolderItem> folderListItems(std::string_view shown, const std::vector<std::string>& subfolders,
                                        PathStyle style)
{
    std::vector<FolderItem> items;
    const std::size_t root = rootLength(shown, style);
    std::string reached(shown.substr(0, root));
    if (!reached.empty())
        items.push_back(FolderItem{reached, reached, 0, FolderItem::Role::Chain});

    std::string_view rest = shown.substr(root);
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !isSeparator(rest[end], style))
            ++end;
        // Two separators in a row give an empty name, which makes no line.
        if (end > 0) {
            // A root such as "/" already ends in a separator; adding another would give "//a".
            if (!reached.empty() && !isSeparator(reached.back(), style))
                reached += separatorOf(style);
            reached += rest.substr(0, end);
            // The lines already present are exactly the folders above this one, so their count is
            // its level.
            items.push_back(FolderItem{std::string(rest.substr(0, end)), reached, static_cast<int>(items.size()),
                                       FolderItem::Role::Chain});
        }
        // The last name has no separator after it, so end + 1 would go one past the rest; the
        // minimum keeps remove_prefix within its bounds.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (items.empty())
        return items;
    // The last of the chain is the shown folder; for a bare root that is the root line itself.
    items.back().role = FolderItem::Role::Shown;

    const int level = items.back().level + 1;
    // A copy: the lines added below may move the one it comes from.
    const std::string folder = items.back().path;
    for (const std::string& name : subfolders) {
        std::string path = folder;
        if (!isSeparator(path.back(), style))
            path += separatorOf(style);
        items.push_back(FolderItem{name, path + name, level, FolderItem::Role::Subfolder});
    }
    return items;
}

bool folderNameLess(std::string_view first, std::string_view second)
{
    const std::string a = folded(first);
    const std::string b = folded(second);
    // Names that differ only in case, such as "Abc" and "abc", fall back to comparing bytes, so
    // their order is fixed and does not hang on the order of the listing.
    return a != b ? a < b : first < second;
}

std::vector<std::string> subfoldersOf(const platform::FileSystem& fs, std::string_view folder)
{
    std::vector<std::string> names;
    // Hidden and system folders are passed over by the listing itself; files are ruled out
    // before their attributes are read.
    const auto sieve = [](std::string_view name, platform::EntryKind kind) {
        return kind != platform::EntryKind::File && !platform::isDotEntry(name);
    };
    const platform::ListingStart start = fs.list(folder, platform::Attribute::Directory, sieve);
    // A folder that cannot be listed gives the same empty result as one without subfolders.
    if (!start.listing)
        return names;
    platform::DirEntry entry;
    while (start.listing->next(entry))
        if (entry.attributes & platform::Attribute::Directory)
            names.push_back(entry.name);
    std::sort(names.begin(), names.end(), folderNameLess);
    return names;
}

std::string handedBackFolder(std::string_view shown, PathStyle style)
{
    std::string folder(shown);
    const bool posixRoot = style == PathStyle::Posix && folder == "/";
    const bool endsWithSeparator = !folder.empty() && folder.back() == separatorOf(style);
    // Takes off one separator at most: "c:\a\" becomes "c:\a" and "c:\" becomes "c:". The POSIX
    // root stays, as nothing would be left of it.
    if (endsWithSeparator && !posixRoot)
        folder.pop_back();
    return folder;
}

std::string volumeCaption(const platform::Volume& volume, PathStyle style)
{
    std::string root = volume.root;
    // A drive shows as its letter in lower case and a colon.
    if (style == PathStyle::Windows && root.size() <= 3 && root.size() >= 2 && root[1] == ':') {
        root = folded(root.substr(0, 2));
    }
    if (volume.detail.empty())
        return root;
    switch (volume.kind) {
    case platform::VolumeKind::Network: return root + " " + volume.detail;
    case platform::VolumeKind::Removable: return root;
    case platform::VolumeKind::Fixed:
    case platform::VolumeKind::CdRom:
    case platform::VolumeKind::RamDisk: break;
    }
    return root + " [" + volume.detail + "]";
}

int volumeIndexOf(const std::vector<platform::Volume>& volumes, std::string_view path, PathStyle style)
{
    int best = -1;
    for (int i = 0; i < static_cast<int>(volumes.size()); ++i) {
        const std::string& root = volumes[static_cast<std::size_t>(i)].root;
        if (liesIn(path, root, style)
            && (best < 0 || root.size() > volumes[static_cast<std::size_t>(best)].root.size()))
            best = i;
    }
    return best;
}

// The folder above `path`, or an empty string when there is none, which is what ends the climbing
// loops of the callers. For "c:\a\b" the name starts at 5, the separator before it is dropped and
// "c:\a" remains; for "c:\a" the root stops the trimming, so "c:\" keeps its backslash.
std::string parentFolderOf(std::string_view path, PathStyle style)
{
    const std::size_t root = rootLength(path, style);
    std::size_t end = path.size();
    while (end > root && isSeparator(path[end - 1], style))
        --end;
    if (end <= root)
        return {};
    std::size_t nameStart = end;
    while (nameStart > root && !isSeparator(path[nameStart - 1], style))
        --nameStart;
    std::size_t parentEnd = nameStart;
    while (parentEnd > root && isSeparator(path[parentEnd - 1], style))
        --parentEnd;
    return std::string(path.substr(0, parentEnd));
}

std::string nearestFolder(const platform::FileSystem& fs, std::string_view folder, PathStyle style)
{
    std::string candidate(folder);
    while (!fs.isFolder(candidate)) {
        std::string above = parentFolderOf(candidate, style);
        // At the root the climb ends with the root itself, so the result need not be an existing
        // folder.
        if (above.empty())
            break;
        candidate = std::move(above);
    }
    return candidate.empty() ? std::string(folder) : candidate;
}

std::string nearestFolderOnVolume(const platform::FileSystem& fs, std::string_view remembered, std::string_view root,
                                  PathStyle style)
{
    std::string candidate(remembered);
    // Only lengths are compared with the root, so `remembered` is expected to lie on that volume.
    // The root is handed back without being checked, and each parent is shorter, so the loop ends.
    while (candidate.size() > root.size() && !fs.isFolder(candidate))
        candidate = parentFolderOf(candidate, style);
    return candidate.size() > root.size() ? candidate : std::string(root);
}

// Keeps the current directory when it still exists and changes nothing then. Otherwise it tries
// the current path, the last folder shown, each volume's root and a fixed root in turn, climbing
// from each, and makes the first folder it can enter the current directory.
std::string openingFolder(platform::FileSystem& fs, std::string_view lastShown, PathStyle style)
{
    const std::string current = fs.currentDirectory();
    if (!current.empty() && fs.isFolder(current))
        return current;
    // The system may still name a folder that is gone (Windows keeps the path of a pulled
    // stick); POSIX names none once it was deleted, so the last folder shown stands in.
    std::vector<std::string> starts;
    for (const std::string_view start : {std::string_view(current), lastShown})
        if (!start.empty())
            starts.emplace_back(start);
    for (const platform::Volume& volume : fs.volumes())
        starts.push_back(volume.root);
    // Added unconditionally, so `starts` is never empty and front() at the end is valid.
    starts.emplace_back(style == PathStyle::Posix ? "/" : "c:\\");
    for (const std::string& start : starts) {
        // A folder that exists but may not be entered is passed for the one above it.
        for (std::string target = nearestFolder(fs, start, style); !target.empty();
             target = parentFolderOf(target, style)) {
            if (fs.changeDirectory(target))
                continue;
            std::string reached = fs.currentDirectory();
            return reached.empty() ? target : reached;
        }
    }
    // Nothing could be entered: the list shows the folder it was given, empty, and hands it back.
    return starts.front();
}

void LastFolders::remember(const std::string& root, const std::string& folder)
{
    // An empty path is ignored, so what was remembered for this root survives.
    if (folder.empty())
        return;
    folders_[root] = folder;
    lastShown_ = folder;
}

// Updates the last folder shown without touching the one kept for any root.
void LastFolders::rememberShown(const std::string& folder)
{
    if (!folder.empty())
        lastShown_ = folder;
}

std::string LastFolders::folderFor(const std::string& root) const
{
    const auto last = folders_.find(root);
    // A root with nothing remembered opens at the root itself.
    return last != folders_.end() ? last->second : root;
}

} // namespace brimsel::forms
