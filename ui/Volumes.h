#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace brimsel::ui {

enum class VolumeKind { Removable, Fixed, Network, CdRom, RamDisk };

/// A volume that the drive selector offers.
struct Volume {
    QString root;   ///< the folder it is mounted on (a drive's root on Windows)
    QString detail; ///< its label, or for a network volume the share's name; may be empty
    VolumeKind kind = VolumeKind::Fixed;
};

/// What the system reports of one mount.
struct Mount {
    QString root;
    QByteArray fileSystemType;
    QByteArray device;
    QString label;
};

/// The volume that a user would pick for `mount`, or nothing for the system's own mounts:
/// pseudo file systems (proc, sysfs, cgroup and the like), anything mounted under /dev, /proc,
/// /sys, /boot, /snap or /run (except removable media under /run/media) and single files
/// mounted over a file. The root folder "/" is always a volume.
std::optional<Volume> volumeFor(const Mount& mount);

/// The selector's text for a volume: its root, then its label in brackets (fixed disks, CDs and
/// RAM disks) or its share's name (network volumes), when it has one.
QString volumeCaption(const Volume& volume);

/// The volumes mounted now, in the system's order, one per root.
std::vector<Volume> mountedVolumes();

/// The index of the volume that holds `path`: the one with the longest root that `path` lies in;
/// -1 when none does.
int volumeIndexOf(const std::vector<Volume>& volumes, const QString& path);

} // namespace brimsel::ui
