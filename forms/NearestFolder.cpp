#include "NearestFolder.h"

#include "platform/FileSystem.h"

#include <vector>

namespace brimsel::forms {

using platform::parentFolderOf;
using platform::PathStyle;

std::string nearestFolder(const platform::FileSystem& fs, std::string_view folder, PathStyle style)
{
    std::string candidate(folder);
    while (!fs.isFolder(candidate)) {
        std::string above = parentFolderOf(candidate, style);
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
    while (candidate.size() > root.size() && !fs.isFolder(candidate))
        candidate = parentFolderOf(candidate, style);
    return candidate.size() > root.size() ? candidate : std::string(root);
}

std::string openingFolder(platform::FileSystem& fs, std::string_view lastShown, PathStyle style)
{
    const std::string current = fs.currentDirectory();
    if (!current.empty() && fs.isFolder(current))
        return current;
    // The system may still name a folder that is gone (Windows keeps the path of a pulled
    // stick, Linux that of a removed folder); where it names none, the last folder shown stands
    // in.
    std::vector<std::string> starts;
    for (const std::string_view start : {std::string_view(current), lastShown})
        if (!start.empty())
            starts.emplace_back(start);
    for (const platform::Volume& volume : fs.volumes())
        starts.push_back(volume.root);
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

} // namespace brimsel::forms
