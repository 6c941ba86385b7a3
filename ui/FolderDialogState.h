#pragma once

#include "forms/DriveSelector.h"
#include "forms/FolderList.h"
#include "forms/LastFolders.h"
#include "forms/NearestFolder.h"

#include <functional>
#include <vector>

namespace brimsel::platform {
class AnsiCodec;
class FileSystem;
} // namespace brimsel::platform

namespace brimsel::ui {

/// What every folder dialog of the program shares, kept by the main window for the program's
/// whole life: the file layer they move and list through, the code page names that are not
/// UTF-8 are shown in, the folder each volume and any dialog was last left at, and where the
/// drive selector's volumes come from.
class FolderDialogState {
public:
    /// Where the volumes come from.
    using VolumeSource = std::function<std::vector<platform::Volume>()>;

    FolderDialogState(platform::FileSystem& fileSystem, const platform::AnsiCodec& codec)
        : fileSystem_(fileSystem), codec_(codec)
    {
    }

    platform::FileSystem& fileSystem() const { return fileSystem_; }
    const platform::AnsiCodec& codec() const { return codec_; }
    forms::LastFolders& lastFolders() { return lastFolders_; }

    /// The volumes present now: the source's, or by default the file layer's.
    std::vector<platform::Volume> volumes() const { return volumeSource_ ? volumeSource_() : fileSystem_.volumes(); }
    /// Replaces where the volumes come from; an empty source restores the file layer.
    void setVolumeSource(VolumeSource source) { volumeSource_ = std::move(source); }

private:
    platform::FileSystem& fileSystem_;
    const platform::AnsiCodec& codec_;
    forms::LastFolders lastFolders_;
    VolumeSource volumeSource_;
};

} // namespace brimsel::ui
