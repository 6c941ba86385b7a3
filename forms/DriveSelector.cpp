/*
 * Turns a volume into the text and picture the drive selector shows, and finds the volume a path
 * belongs to.
 */
#include "DriveSelector.h"

namespace brimsel::forms {

std::string volumeCaption(const platform::Volume& volume, platform::PathStyle style)
{
    std::string root = volume.root;
    std::string detail = volume.detail;
    // A drive shows as its letter in lower case and a colon, and its label or share in the case
    // of the letter.
    if (style == platform::PathStyle::Windows && root.size() <= 3 && root.size() >= 2 && root[1] == ':') {
        root = platform::foldedName(root.substr(0, 2));
        detail = platform::foldedName(detail);
    }
    // Checked before the kind, so a volume without a label gets no empty brackets or trailing
    // space.
    if (detail.empty())
        return root;
    switch (volume.kind) {
    case platform::VolumeKind::Network: return root + " " + detail;
    case platform::VolumeKind::Removable: return root;
    case platform::VolumeKind::Fixed:
    case platform::VolumeKind::CdRom:
    case platform::VolumeKind::RamDisk: break;
    }
    return root + " [" + detail + "]";
}

Picture drivePicture(platform::VolumeKind kind)
{
    using platform::VolumeKind;
    switch (kind) {
    case VolumeKind::Removable: return Picture::DriveRemovable;
    case VolumeKind::Network: return Picture::DriveNetwork;
    case VolumeKind::CdRom: return Picture::DriveCdRom;
    case VolumeKind::RamDisk: return Picture::DriveRam;
    case VolumeKind::Fixed: break;
    }
    return Picture::DriveFixed;
}

int volumeIndexOf(const std::vector<platform::Volume>& volumes, std::string_view path, platform::PathStyle style)
{
    int best = -1;
    for (int i = 0; i < static_cast<int>(volumes.size()); ++i) {
        const std::string& root = volumes[static_cast<std::size_t>(i)].root;
        // Roots can nest: with "/" and "/mnt/x", the path "/mnt/x/a" lies in both and the longer
        // root wins. Testing best < 0 first keeps -1 from being used as an index.
        if (platform::pathLiesIn(path, root, style)
            && (best < 0 || root.size() > volumes[static_cast<std::size_t>(best)].root.size()))
            best = i;
    }
    return best;
}

} // namespace brimsel::forms
