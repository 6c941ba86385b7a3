#include "Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace brimsel::ui {
namespace {

bool isOneOf(const QByteArray& value, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return value == name; });
}

// `path` is `folder` or lies inside it.
bool liesIn(const QString& path, const QString& folder)
{
#ifdef _WIN32
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    QString inner = QDir::fromNativeSeparators(path);
    QString outer = QDir::fromNativeSeparators(folder);
    if (!inner.endsWith(QLatin1Char('/')))
        inner += QLatin1Char('/');
    if (!outer.endsWith(QLatin1Char('/')))
        outer += QLatin1Char('/');
    return inner.startsWith(outer, cs);
}

bool isSystemFileSystem(const QByteArray& type)
{
    return isOneOf(type, {"proc",      "sysfs",           "cgroup",      "cgroup2",  "devpts", "devtmpfs",   "mqueue",
                          "debugfs",   "tracefs",         "securityfs",  "pstore",   "bpf",    "configfs",   "fusectl",
                          "hugetlbfs", "autofs",          "binfmt_misc", "efivarfs", "nsfs",   "rpc_pipefs", "squashfs",
                          "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal", "overlay",  "rootfs"});
}

bool isSystemPlace(const QString& root)
{
    if (root.startsWith(QLatin1String("/run/media/")))
        return false;
    for (const char* place : {"/dev", "/proc", "/sys", "/boot", "/snap", "/run", "/var/run", "/var/lock"})
        if (liesIn(root, QString::fromLatin1(place)))
            return true;
    return false;
}

VolumeKind kindOf(const Mount& mount)
{
    const QByteArray& type = mount.fileSystemType;
    if (isOneOf(type, {"iso9660", "udf"}))
        return VolumeKind::CdRom;
    if (isOneOf(type,
                {"nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "afs", "ceph", "glusterfs", "davfs", "fuse.sshfs",
                 "fuse.davfs2", "fuse.rclone"}))
        return VolumeKind::Network;
    if (isOneOf(type, {"tmpfs", "ramfs"}))
        return VolumeKind::RamDisk;
    if (mount.root.startsWith(QLatin1String("/media/")) || mount.root.startsWith(QLatin1String("/run/media/")))
        return VolumeKind::Removable;
    return VolumeKind::Fixed;
}

} // namespace

std::optional<Volume> volumeFor(const Mount& mount)
{
    const bool isRoot = mount.root == QLatin1String("/");
    if (!isRoot && (isSystemFileSystem(mount.fileSystemType) || isSystemPlace(mount.root)))
        return std::nullopt;
    Volume volume;
    volume.root = mount.root;
    volume.kind = isRoot && isSystemFileSystem(mount.fileSystemType) ? VolumeKind::Fixed : kindOf(mount);
    volume.detail = volume.kind == VolumeKind::Network ? QString::fromLocal8Bit(mount.device) : mount.label;
    return volume;
}

QString volumeCaption(const Volume& volume)
{
    if (volume.detail.isEmpty())
        return volume.root;
    switch (volume.kind) {
    case VolumeKind::Network: return volume.root + QLatin1Char(' ') + volume.detail;
    case VolumeKind::Removable: return volume.root;
    case VolumeKind::Fixed:
    case VolumeKind::CdRom:
    case VolumeKind::RamDisk: break;
    }
    return volume.root + QLatin1String(" [") + volume.detail + QLatin1Char(']');
}

std::vector<Volume> mountedVolumes()
{
    std::vector<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        const Mount mount{storage.rootPath(), storage.fileSystemType(), storage.device(), storage.name()};
        // A single file mounted over another (containers do this for /etc/hosts) is no volume.
        if (!QFileInfo(mount.root).isDir())
            continue;
        const std::optional<Volume> volume = volumeFor(mount);
        if (!volume)
            continue;
        // A later mount on the same folder hides the earlier one.
        const auto same = std::find_if(volumes.begin(), volumes.end(),
                                       [&](const Volume& known) { return known.root == volume->root; });
        if (same != volumes.end())
            *same = *volume;
        else
            volumes.push_back(*volume);
    }
#ifndef _WIN32
    // The folder list starts from "/", so the selector always offers it, even where "/" is no
    // mount point of this process's view (a chroot, say) and so is missing from the list.
    const bool hasRoot = std::any_of(volumes.begin(), volumes.end(),
                                     [](const Volume& known) { return known.root == QLatin1String("/"); });
    if (!hasRoot)
        volumes.insert(volumes.begin(), Volume{QStringLiteral("/"), QString(), VolumeKind::Fixed});
#endif
    return volumes;
}

int volumeIndexOf(const std::vector<Volume>& volumes, const QString& path)
{
    int best = -1;
    for (int i = 0; i < static_cast<int>(volumes.size()); ++i) {
        const QString& root = volumes[static_cast<std::size_t>(i)].root;
        if (liesIn(path, root) && (best < 0 || root.size() > volumes[static_cast<std::size_t>(best)].root.size()))
            best = i;
    }
    return best;
}

} // namespace brimsel::ui
