#include "GivenFolder.h"

#include "platform/FileSystem.h"

namespace brimsel::forms {
namespace {

// The folder that holds the file `path`: the path without its last name, or the current
// directory for a bare name.
std::string folderOfFile(const platform::FileSystem& fs, const std::string& path, platform::PathStyle style)
{
    std::string folder = platform::parentFolderOf(path, style);
    return folder.empty() ? fs.currentDirectory() : folder;
}

} // namespace

std::optional<std::string> startingDestination(const platform::FileSystem& fs,
                                               const std::vector<std::string>& arguments, platform::PathStyle style)
{
    if (arguments.empty())
        return std::nullopt;
    const std::string& given = arguments.front();
    if (fs.fileExists(given).exists)
        return folderOfFile(fs, given, style);
    return given;
}

std::optional<std::string> droppedDestination(const platform::FileSystem& fs, const std::vector<std::string>& paths,
                                              platform::PathStyle style)
{
    for (const std::string& path : paths)
        if (fs.isFolder(path))
            return path;
    for (const std::string& path : paths)
        if (fs.fileExists(path).exists)
            return folderOfFile(fs, path, style);
    return std::nullopt;
}

} // namespace brimsel::forms
