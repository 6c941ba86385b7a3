// The volumes on POSIX systems: the mounts of this process's view of the system, as Linux
// lists them in /proc/self/mountinfo, with the labels that udev links in /dev/disk/by-label.
#include "PosixVolumes.h"

#include "Paths.h"
#include "PosixDescriptor.h"
#include "PosixFileSystem.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <initializer_list>
#include <limits.h>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace brimsel::platform {
namespace {

bool isOneOf(std::string_view value, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), value) != names.end();
}

bool startsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// Compares the whole type name, so a FUSE file system is hidden only when its full name is listed:
// "fuse.portal" is, while "fuse.sshfs" passes and is later classed as a network volume.
bool isSystemFileSystem(std::string_view type)
{
    return isOneOf(type, {"proc",      "sysfs",           "cgroup",      "cgroup2",  "devpts", "devtmpfs",   "mqueue",
                          "debugfs",   "tracefs",         "securityfs",  "pstore",   "bpf",    "configfs",   "fusectl",
                          "hugetlbfs", "autofs",          "binfmt_misc", "efivarfs", "nsfs",   "rpc_pipefs", "squashfs",
                          "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal", "overlay",  "rootfs"});
}

bool isSystemPlace(std::string_view root)
{
    // Must come before the loop: "/run" is in the list below and would otherwise hide the
    // removable media mounted under "/run/media/".
    if (startsWith(root, "/run/media/"))
        return false;
    for (const std::string_view place : {"/dev", "/proc", "/sys", "/boot", "/snap", "/run", "/var/run", "/var/lock"})
        if (pathLiesIn(root, place, PathStyle::Posix))
            return true;
    return false;
}

// The file system type is asked before the place, so a disc of type "iso9660" mounted at
// "/media/anna/DISC" is a CdRom, not Removable. Whatever matches neither test counts as Fixed.
VolumeKind kindOf(const Mount& mount)
{
    const std::string_view type = mount.fileSystemType;
    if (isOneOf(type, {"iso9660", "udf"}))
        return VolumeKind::CdRom;
    if (isOneOf(type,
                {"nfs", "nfs4", "cifs", "smb3", "smbfs", "9p", "afs", "ceph", "glusterfs", "davfs", "fuse.sshfs",
                 "fuse.davfs2", "fuse.rclone"}))
        return VolumeKind::Network;
    if (isOneOf(type, {"tmpfs", "ramfs"}))
        return VolumeKind::RamDisk;
    if (startsWith(mount.root, "/media/") || startsWith(mount.root, "/run/media/"))
        return VolumeKind::Removable;
    return VolumeKind::Fixed;
}

// Undoes the octal escapes (\040 for a blank, \011, \012, \134) of a field of mountinfo.
std::string unescapeOctal(std::string_view field)
{
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
        // An escape needs three octal digits after the backslash; a backslash without them is
        // copied as it stands. The bound i + 3 keeps the last digit inside the field.
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2])
            && isOctal(field[i + 3])) {
            // For "\040" this gives 0 * 64 + 4 * 8 + 0 = 32, a blank. The digits are then skipped
            // and the result is not scanned again, so "\134040" becomes the text "\040" and not a
            // blank.
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

// Undoes the \xHH escapes that udev puts in the names of /dev/disk/by-label.
std::string unescapeHex(std::string_view name)
{
    std::string text;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
            char* end = nullptr;
            const std::string digits(name.substr(i + 2, 2));
            const long value = std::strtol(digits.c_str(), &end, 16);
            // Both characters must have been used up: "\x20" gives 32, a blank, while in "\x4G"
            // strtol stops after the 4 and the backslash is copied like any other character.
            if (end == digits.c_str() + 2) {
                text += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        text += name[i];
    }
    return text;
}

// Splits at blanks, treating a run of them as one, so no field is empty. The fields are views into
// `line` and are valid only as long as its text. Escapes must still be in place here, since an
// unescaped blank in a mount point would split it.
std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        const std::size_t end = std::min(line.find(' '), line.size());
        fields.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return fields;
}

// Gives device names one common form, so that a label's link and a mount's source can be compared.
// A path that cannot be resolved is returned unchanged.
std::string realPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// Each labelled device's label, by the device's real path.
std::map<std::string, std::string> labelsByDevice()
{
    std::map<std::string, std::string> labels;
    const std::string folder = "/dev/disk/by-label";
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    // Without the folder there are simply no labels; the volumes are still listed.
    if (!listing)
        return labels;
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        // The label is the link's own name and the device is what the link leads to. When two
        // links lead to one device, the one read last wins.
        if (!isDotEntry(name))
            labels[realPath(folder + "/" + std::string(name))] = unescapeHex(name);
    }
    return labels;
}

// Reads until nothing more comes instead of asking for the size first, because files under /proc
// report a size of 0. A file that cannot be opened gives an empty text.
std::string readWholeFile(const char* path)
{
    const FileDescriptor file(open(path, O_RDONLY | O_CLOEXEC));
    std::string text;
    if (!file)
        return text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(file.get(), buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

} // namespace

std::optional<Volume> volumeFor(const Mount& mount)
{
    const bool isRoot = mount.root == "/";
    // The root skips both filters, so a container whose "/" is of type "overlay" still gets a
    // volume for it.
    if (!isRoot && (isSystemFileSystem(mount.fileSystemType) || isSystemPlace(mount.root)))
        return std::nullopt;
    Volume volume;
    volume.root = mount.root;
    volume.kind = isRoot && isSystemFileSystem(mount.fileSystemType) ? VolumeKind::Fixed : kindOf(mount);
    // A network volume is told apart by its source, such as "nas:/export"; the others by their
    // label, which stays empty when none was found.
    volume.detail = volume.kind == VolumeKind::Network ? mount.device : mount.label;
    return volume;
}

std::vector<Mount> parseMountInfo(std::string_view text)
{
    // A line: id parent major:minor root mount-point options [optional fields…] - type source
    // super-options.
    std::vector<Mount> mounts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::vector<std::string_view> fields = fieldsOf(text.substr(0, end));
        // The last line may lack a newline; `end` is then the size of the text, and end + 1 would
        // reach past it.
        text.remove_prefix(std::min(end + 1, text.size()));
        // The number of optional fields varies, so type and source are counted from the "-". In
        // "36 35 98:0 / /mnt/a rw shared:1 - ext4 /dev/sdb1 rw", fields[4] is "/mnt/a",
        // separator[1] is "ext4" and separator[2] is "/dev/sdb1".
        const auto separator = std::find(fields.begin(), fields.end(), "-");
        // Guarantees that fields[4], separator[1] and separator[2] exist; a line too short for
        // them is skipped and the rest is still read.
        if (fields.size() < 5 || separator == fields.end() || fields.end() - separator < 3)
            continue;
        mounts.push_back(Mount{unescapeOctal(fields[4]), unescapeOctal(separator[1]), unescapeOctal(separator[2]), {}});
    }
    return mounts;
}

std::vector<Volume> PosixFileSystem::volumes() const
{
    const std::map<std::string, std::string> labels = labelsByDevice();
    std::vector<Volume> volumes;
    for (Mount& mount : parseMountInfo(readWholeFile("/proc/self/mountinfo"))) {
        // A single file mounted over another (containers do this for /etc/hosts) is no volume.
        if (!isFolder(mount.root))
            continue;
        // Sources such as "tmpfs" or "nas:/export" are no device paths and are not looked up. The
        // label must be set before volumeFor(), which copies it into the volume's detail.
        if (startsWith(mount.device, "/dev/"))
            if (const auto label = labels.find(realPath(mount.device)); label != labels.end())
                mount.label = label->second;
        std::optional<Volume> volume = volumeFor(mount);
        if (!volume)
            continue;
        // A later mount on the same folder hides the earlier one.
        const auto same = std::find_if(volumes.begin(), volumes.end(),
                                       [&](const Volume& known) { return known.root == volume->root; });
        // The later mount takes over the earlier one's position, so each root appears once and the
        // order of first appearance is kept.
        if (same != volumes.end())
            *same = std::move(*volume);
        else
            volumes.push_back(std::move(*volume));
    }
    // The folder list starts from "/", so "/" is always offered, even where it is no mount point
    // of this process's view (a chroot, say).
    if (std::none_of(volumes.begin(), volumes.end(), [](const Volume& known) { return known.root == "/"; }))
        volumes.insert(volumes.begin(), Volume{"/", {}, VolumeKind::Fixed});
    return volumes;
}

} // namespace brimsel::platform
