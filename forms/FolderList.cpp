/*
 * Turns a folder path into the lines of an indented list and tidies the path given back at the
 * end. A caller reads the subfolder names from the file system first, then passes them with the
 * path to the line builder, which itself never touches the disk. Nothing is kept between calls, so
 * the lines have to be rebuilt whenever the shown folder changes.
 */
#include "FolderList.h"

#include <algorithm>

namespace brimsel::forms {

using platform::isPathSeparator;
using platform::pathSeparator;
using platform::PathStyle;

std::vector<FolderItem> folderListItems(std::string_view shown, const std::vector<std::string>& subfolders,
                                        PathStyle style)
{
    std::vector<FolderItem> items;
    const std::size_t root = platform::pathRootLength(shown, style);
    std::string reached(shown.substr(0, root));
    if (!reached.empty())
        items.push_back(FolderItem{reached, reached, 0, FolderItem::Role::Chain});

    std::string_view rest = shown.substr(root);
    while (!rest.empty()) {
        std::size_t end = 0;
        while (end < rest.size() && !isPathSeparator(rest[end], style))
            ++end;
        // An empty name comes from doubled separators and adds no line.
        if (end > 0) {
            reached = platform::joinPath(reached, rest.substr(0, end), style);
            items.push_back(FolderItem{std::string(rest.substr(0, end)), reached, static_cast<int>(items.size()),
                                       FolderItem::Role::Chain});
        }
        // The last name has no separator after it, so the cut is capped at what is left;
        // remove_prefix past the end would be undefined.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (items.empty())
        return items;
    // For a bare root this is the root's own line, and its subfolders then stand at level 1.
    items.back().role = FolderItem::Role::Shown;

    const int level = items.back().level + 1;
    // A copy: the lines added below may move the one it comes from.
    const std::string folder = items.back().path;
    for (const std::string& name : subfolders)
        items.push_back(FolderItem{name, platform::joinPath(folder, name, style), level, FolderItem::Role::Subfolder});
    return items;
}

bool folderNameLess(std::string_view first, std::string_view second)
{
    const std::string a = platform::foldedName(first);
    const std::string b = platform::foldedName(second);
    // The byte comparison keeps names differing only in case from counting as equal, so their
    // sorted order doesn't depend on the order of the listing.
    return a != b ? a < b : first < second;
}

Picture folderPicture(FolderItem::Role role)
{
    switch (role) {
    case FolderItem::Role::Chain: return Picture::FolderOpen;
    case FolderItem::Role::Shown: return Picture::FolderShown;
    case FolderItem::Role::Subfolder: break;
    }
    return Picture::FolderClosed;
}

std::vector<std::string> subfoldersOf(const platform::FileSystem& fs, std::string_view folder)
{
    std::vector<std::string> names;
    // Hidden and system folders are passed over by the listing itself; files are ruled out
    // before their attributes are read.
    const auto sieve = [](std::string_view name, platform::EntryKind kind) {
        // Every kind except File passes here, so the directory bit is still tested on each entry
        // below.
        const bool mayBeFolder = kind != platform::EntryKind::File && !platform::isDotEntry(name);
        return mayBeFolder ? platform::EntryNeed::Decisive : platform::EntryNeed::None;
    };
    const platform::ListingStart start = fs.list(folder, platform::Attribute::Directory, sieve);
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
    const bool endsWithSeparator = !folder.empty() && folder.back() == pathSeparator(style);
    // Only one separator goes: "/a//" becomes "/a/".
    if (endsWithSeparator && !posixRoot)
        folder.pop_back();
    return folder;
}

} // namespace brimsel::forms
