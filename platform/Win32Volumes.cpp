// The drives on Windows, as the drive selector of a classic Windows program lists them.
#include "Win32FileSystem.h"

#include "Win32Text.h"

#include <windows.h>
#include <winnetwk.h>

namespace brimsel::platform {
namespace {

// A drive's label, as the system reports it; empty when it has none or no medium.
std::string labelOf(const std::wstring& root)
{
    wchar_t label[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr, nullptr, 0))
        return {};
    return narrowName(label);
}

// The share a network drive stands for ("\\server\share"); empty when it cannot be told.
std::string networkNameOf(const std::wstring& drive)
{
    wchar_t name[MAX_PATH + 1] = {};
    DWORD length = MAX_PATH + 1;
    if (WNetGetConnectionW(drive.c_str(), name, &length) != NO_ERROR)
        return {};
    return narrowName(name);
}

// Asking a drive without a medium for its label must not make the system ask the user to
// insert one; the error mode is restored when this goes.
class NoCriticalErrorBoxes {
public:
    NoCriticalErrorBoxes() { SetThreadErrorMode(SEM_FAILCRITICALERRORS, &previous_); }
    ~NoCriticalErrorBoxes() { SetThreadErrorMode(previous_, nullptr); }
    NoCriticalErrorBoxes(const NoCriticalErrorBoxes&) = delete;
    NoCriticalErrorBoxes& operator=(const NoCriticalErrorBoxes&) = delete;

private:
    DWORD previous_ = 0;
};

} // namespace

std::vector<Volume> Win32FileSystem::volumes() const
{
    const NoCriticalErrorBoxes quiet;
    std::vector<Volume> volumes;
    const DWORD drives = GetLogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        if (!(drives & (1u << letter)))
            continue;
        const std::wstring drive{static_cast<wchar_t>(L'A' + letter), L':'};
        const std::wstring root = drive + L'\\';
        Volume volume;
        volume.root = narrowName(root);
        switch (GetDriveTypeW(root.c_str())) {
        case DRIVE_REMOVABLE: volume.kind = VolumeKind::Removable; break;
        case DRIVE_FIXED: volume.kind = VolumeKind::Fixed; break;
        case DRIVE_REMOTE: volume.kind = VolumeKind::Network; break;
        case DRIVE_CDROM: volume.kind = VolumeKind::CdRom; break;
        case DRIVE_RAMDISK: volume.kind = VolumeKind::RamDisk; break;
        default: continue; // no such drive, or one of a kind nobody picks
        }
        // A removable drive's label would mean reading its medium, as the classic selector
        // does not; a network drive shows its share instead.
        if (volume.kind == VolumeKind::Network)
            volume.detail = networkNameOf(drive);
        else if (volume.kind != VolumeKind::Removable)
            volume.detail = labelOf(root);
        volumes.push_back(std::move(volume));
    }
    return volumes;
}

} // namespace brimsel::platform
