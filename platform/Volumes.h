#pragma once

#include <string>

namespace brimsel::platform {

enum class VolumeKind { Removable, Fixed, Network, CdRom, RamDisk };

/// A volume that a user can pick a destination on: a drive on Windows, a mounted file system
/// elsewhere.
struct Volume {
    std::string root;   ///< its root folder, in the system's own form ("C:\", "/media/anna/STICK")
    std::string detail; ///< its label, or for a network volume the share's name; may be empty
    VolumeKind kind = VolumeKind::Fixed;

    bool operator==(const Volume& other) const
    {
        return root == other.root && detail == other.detail && kind == other.kind;
    }
};

} // namespace brimsel::platform
