/*
 * Keeps one folder per volume root and, apart from these, the latest folder of all; remember()
 * updates both, rememberShown() only the latter, and folderFor() adds no entry.
 */
#include "LastFolders.h"

namespace brimsel::forms {

void LastFolders::remember(const std::string& root, const std::string& folder)
{
    if (folder.empty())
        return;
    folders_[root] = folder;
    lastShown_ = folder;
}

void LastFolders::rememberShown(const std::string& folder)
{
    if (!folder.empty())
        lastShown_ = folder;
}

std::string LastFolders::folderFor(const std::string& root) const
{
    const auto last = folders_.find(root);
    return last != folders_.end() ? last->second : root;
}

} // namespace brimsel::forms
