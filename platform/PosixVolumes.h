#pragma once

// Which of the system's mounts a user would pick a destination on, and how it is known.
#include "Volumes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimsel::platform {

/// What the system reports of one mount.
struct Mount {
    std::string root;           ///< the folder it is mounted on
    std::string fileSystemType; ///< "ext4", "vfat", "nfs4", …
    std::string device;         ///< what is mounted: "/dev/sdb1", "nas:/export", "tmpfs"
    std::string label;          ///< the file system's label, where it has one
};

/// The volume that a user would pick for `mount`, or nothing for the system's own mounts:
/// pseudo file systems (proc, sysfs, cgroup and the like), anything mounted under /dev, /proc,
/// /sys, /boot, /snap or /run (except removable media under /run/media). The root "/" is
/// always a volume. The kind comes from the file system (CDs, network shares, RAM disks) and
/// the place (removable media under /media and /run/media).
std::optional<Volume> volumeFor(const Mount& mount);

/// The mounts listed in the text of /proc/self/mountinfo, in its order, without labels.
std::vector<Mount> parseMountInfo(std::string_view text);

} // namespace brimsel::platform
