#pragma once

// What the program's folder dialogs remember of each other while it runs.
#include <map>
#include <string>

namespace brimsel::forms {

/// The folder last shown on each volume while the program runs, so that choosing a volume
/// again goes back there, and the folder last shown on any, from which a dialog whose folder
/// vanished finds its way back. A program keeps one for all its dialogs.
class LastFolders {
public:
    /// Remembers `folder` as the last one shown on the volume whose root is `root`; an empty
    /// folder is never remembered.
    void remember(const std::string& root, const std::string& folder);
    /// Where choosing the volume `root` goes: its last folder, or its root.
    std::string folderFor(const std::string& root) const;

    /// Remembers `folder` as the one a dialog showed last, on whatever volume; an empty folder
    /// is never remembered. remember() counts as this too.
    void rememberShown(const std::string& folder);
    /// The folder a dialog showed last; empty before any.
    const std::string& lastShown() const { return lastShown_; }

private:
    std::map<std::string, std::string> folders_;
    std::string lastShown_;
};

} // namespace brimsel::forms
