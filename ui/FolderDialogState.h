#pragma once

#include "forms/LastFolders.h"

namespace brimsel::platform {
class AnsiCodec;
class FileSystem;
} // namespace brimsel::platform

namespace brimsel::ui {

/// What every folder dialog of the program shares, kept by the main window for the program's
/// whole life: the file layer they move and list through, the code page names that are not
/// UTF-8 are shown in, and the folder each volume and any dialog was last left at.
class FolderDialogState {
public:
    FolderDialogState(platform::FileSystem& fileSystem, const platform::AnsiCodec& codec)
        : fileSystem_(fileSystem), codec_(codec)
    {
    }

    platform::FileSystem& fileSystem() const { return fileSystem_; }
    const platform::AnsiCodec& codec() const { return codec_; }
    forms::LastFolders& lastFolders() { return lastFolders_; }

private:
    platform::FileSystem& fileSystem_;
    const platform::AnsiCodec& codec_;
    forms::LastFolders lastFolders_;
};

} // namespace brimsel::ui
