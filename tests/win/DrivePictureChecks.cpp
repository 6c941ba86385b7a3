/*
 * Picks one drive of each recognized kind in the dialog's drive selector, captures the left end of
 * the closed field from the screen, and compares the captures with one another. Where the shell
 * has no stock icon for the kind, the field must also show the program's own picture. The kind
 * comes from the system's answer for the drive's root, not from the rest of the caption. The
 * selection found at the start is put back before the captures are compared.
 */
#include "DrivePictureChecks.h"

#include "ScreenPixels.h"
#include "forms/DriveSelector.h"
#include "forms/FormTables.h"
#include "platform/Win32Text.h"

#include <shellapi.h>

#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace driver {
namespace {

using brimsel::platform::VolumeKind;

// The root must end in a backslash, as in "c:\", for the system to answer for the drive. An
// unknown type or a missing root gives no kind, and the caller passes over that entry.
std::optional<VolumeKind> kindOf(const std::wstring& root)
{
    switch (GetDriveTypeW(root.c_str())) {
    case DRIVE_REMOVABLE: return VolumeKind::Removable;
    case DRIVE_FIXED: return VolumeKind::Fixed;
    case DRIVE_REMOTE: return VolumeKind::Network;
    case DRIVE_CDROM: return VolumeKind::CdRom;
    case DRIVE_RAMDISK: return VolumeKind::RamDisk;
    default: return std::nullopt;
    }
}

const char* nameOf(VolumeKind kind)
{
    switch (kind) {
    case VolumeKind::Removable: return "removable";
    case VolumeKind::Fixed: return "fixed";
    case VolumeKind::Network: return "network";
    case VolumeKind::CdRom: return "CD";
    case VolumeKind::RamDisk: return "RAM";
    }
    return "?";
}

// Whether the shell has an icon of its own for the kind, which the selector then shows instead.
bool shellHasIcon(VolumeKind kind)
{
    SHSTOCKICONID id = SIID_DRIVEFIXED;
    switch (kind) {
    case VolumeKind::Removable: id = SIID_DRIVEREMOVE; break;
    case VolumeKind::Network: id = SIID_DRIVENET; break;
    case VolumeKind::CdRom: id = SIID_DRIVECD; break;
    case VolumeKind::RamDisk: id = SIID_DRIVERAM; break;
    case VolumeKind::Fixed: break;
    }
    SHSTOCKICONINFO info{};
    info.cbSize = sizeof info;
    // SHGSI_ICON hands over an icon handle that the caller owns, so it is destroyed as soon as it
    // has shown that the icon exists.
    if (FAILED(SHGetStockIconInfo(id, SHGSI_ICON | SHGSI_SMALLICON, &info)) || !info.hIcon)
        return false;
    DestroyIcon(info.hIcon);
    return true;
}

// Whether `shown` holds the program's picture for `kind` whole, at `size` pixels or, where the
// closed selector's field is lower than that, at the field's height.
bool showsPicture(const MemoryPicture& shown, VolumeKind kind, int size)
{
    const std::optional<brimsel::forms::PixelPicture> picture =
        brimsel::forms::pictureOf(brimsel::forms::drivePicture(kind));
    // Tries heights from `size` down to half of it: for 16 that is 16 to 8, since 7 * 2 falls
    // below 16. Without a picture the loop does not run and the answer is false.
    for (int drawn = size; picture && drawn * 2 >= size; --drawn)
        if (showsPictureAt(shown, *picture, drawn))
            return true;
    return false;
}

std::wstring entryText(HWND drives, int entry)
{
    wchar_t text[256] = {};
    SendMessageW(drives, CB_GETLBTEXT, static_cast<WPARAM>(entry), reinterpret_cast<LPARAM>(text));
    return text;
}

} // namespace

void checkDrivePictures(Report& report, HWND dialog)
{
    const HWND drives = controlNamed(dialog, brimsel::forms::selectDirForm(), "DriveComboBox");
    const unsigned dpi = dpiOf(dialog);
    const int size = scaled(brimsel::forms::PictureSize, dpi);
    const auto chosen = static_cast<int>(SendMessageW(drives, CB_GETCURSEL, 0, 0));
    RECT field{};
    GetWindowRect(drives, &field);
    // The picture and the gaps beside it, without the drive's caption.
    field.right = field.left + size + scaled(8, dpi);

    // What the closed selector shows at its left end for one drive of each kind.
    std::map<VolumeKind, std::vector<std::uint32_t>> shown;
    const auto count = static_cast<int>(SendMessageW(drives, CB_GETCOUNT, 0, 0));
    for (int entry = 0; entry < count; ++entry) {
        const std::wstring text = entryText(drives, entry);
        const std::optional<VolumeKind> kind = kindOf(text.substr(0, 2) + L"\\");
        if (!kind || shown.count(*kind))
            continue;
        // CB_SETCURSEL sends no CBN_SELCHANGE, so the field shows the drive while the dialog is
        // not told to go there.
        SendMessageW(drives, CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
        RedrawWindow(drives, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const std::string what =
            std::string("the ") + nameOf(*kind) + " drive \"" + brimsel::platform::narrowName(text) + "\"";
        if (!shellHasIcon(*kind)) {
            bool found = false;
            // Captures the screen anew at each poll, since what the field paints can reach it
            // late. `found` keeps the last result for the report.
            pollUntil([&] { return found = showsPicture(screenPixels(field), *kind, size); }, StepLimitMs);
            report.check(found, what + " shows the program's picture of its kind, whole");
        }
        const MemoryPicture picture = screenPixels(field);
        std::vector<std::uint32_t>& pixels = shown[*kind];
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                pixels.push_back(picture.at(x, y));
    }
    SendMessageW(drives, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);

    // Compares each pair once: three kinds make three pairs, and three equal captures would count
    // 3. Fewer than three kinds fail the check even when their captures differ.
    int alike = 0;
    for (auto first = shown.begin(); first != shown.end(); ++first)
        for (auto second = std::next(first); second != shown.end(); ++second)
            alike += first->second == second->second;
    report.check(shown.size() >= 3 && alike == 0,
                 "the selector's " + std::to_string(shown.size()) + " kinds of drive show "
                     + (alike == 0 ? "pictures each of its own" : std::to_string(alike) + " pairs of one picture"));
}

} // namespace driver
