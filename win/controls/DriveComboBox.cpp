/*
 * Fills an owner-drawn drive list and paints its lines from a copy of the volumes kept beside the
 * system's own strings. show() loads the pictures on its first call, stores the volumes and adds
 * their captions in the same order, so a line number from the system indexes both. draw() reads
 * that copy and the picture of the volume's kind, and changes no state. attach() must have
 * supplied the window before show(), select(), selected() or fitHeights() sends to it.
 */
#include "DriveComboBox.h"

#include "forms/DriveSelector.h"
#include "platform/Win32Text.h"
#include "win/core/Shell.h"
#include "win/drawing/Dpi.h"
#include "win/drawing/GdiObject.h"
#include "win/drawing/Pictures.h"

#include <algorithm>

namespace brimsel::win {
namespace {

constexpr int IconSize = 16;
constexpr int Gap = 3;

// The result indexes icons_ and pictures_, so the enumerators' values must stay below KindCount.
std::size_t kindIndex(platform::VolumeKind kind)
{
    return static_cast<std::size_t>(kind);
}

SHSTOCKICONID stockIconOf(platform::VolumeKind kind)
{
    using platform::VolumeKind;
    switch (kind) {
    case VolumeKind::Removable: return SIID_DRIVEREMOVE;
    case VolumeKind::Network: return SIID_DRIVENET;
    case VolumeKind::CdRom: return SIID_DRIVECD;
    case VolumeKind::RamDisk: return SIID_DRIVERAM;
    case VolumeKind::Fixed: break;
    }
    return SIID_DRIVEFIXED;
}

} // namespace

void DriveComboBox::loadPictures()
{
    // Set before the loop, so a kind the shell fails on is not asked for again at the next show().
    picturesLoaded_ = true;
    using platform::VolumeKind;
    for (const VolumeKind kind :
         {VolumeKind::Removable, VolumeKind::Fixed, VolumeKind::Network, VolumeKind::CdRom, VolumeKind::RamDisk}) {
        SHSTOCKICONINFO info{};
        info.cbSize = sizeof info;
        // Each kind ends with either an icon or a picture; draw() tries the icon first.
        if (SUCCEEDED(shellStockIcon(stockIconOf(kind), SHGSI_ICON | SHGSI_SMALLICON, &info)) && info.hIcon)
            icons_[kindIndex(kind)] = info.hIcon;
        else
            pictures_[kindIndex(kind)] = forms::pictureOf(forms::drivePicture(kind));
    }
}

DriveComboBox::~DriveComboBox()
{
    // SHGSI_ICON hands over icons that the caller must destroy, which is also why the class cannot
    // be copied.
    for (const HICON icon : icons_)
        if (icon)
            DestroyIcon(icon);
}

void DriveComboBox::show(const std::vector<platform::Volume>& volumes)
{
    if (!picturesLoaded_)
        loadPictures();
    volumes_ = volumes;
    SendMessageW(combo_, CB_RESETCONTENT, 0, 0);
    for (const platform::Volume& volume : volumes_) {
        const std::wstring caption = platform::wideName(forms::volumeCaption(volume));
        SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(caption.c_str()));
    }
}

void DriveComboBox::select(int index)
{
    // An index of -1 becomes the all-ones WPARAM with which CB_SETCURSEL clears the selection.
    SendMessageW(combo_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

int DriveComboBox::selected() const
{
    const LRESULT index = SendMessageW(combo_, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : static_cast<int>(index);
}

void DriveComboBox::fitHeights(int height, int itemHeight)
{
    SendMessageW(combo_, CB_SETITEMHEIGHT, 0, itemHeight);
    // The closed selector is its field and the system's frame around it. The frame is the
    // system's, and a system may add to the field height it is given, so the field is set
    // from what the selector measures until the whole is `height` tall.
    const LRESULT field = SendMessageW(combo_, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    if (field == CB_ERR)
        return;
    int asked = static_cast<int>(field);
    // For a height of 24, a field of 18 in a selector measuring 26 gives a difference of -2, so 16
    // is asked. If the whole then measures 25, the next pass asks for 15. Three passes bound the
    // loop where the size never settles.
    for (int attempt = 0; attempt < 3; ++attempt) {
        RECT place{};
        GetWindowRect(combo_, &place);
        const int difference = height - static_cast<int>(place.bottom - place.top);
        if (difference == 0 || asked + difference <= 0)
            return;
        asked += difference;
        SendMessageW(combo_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), asked);
    }
}

void DriveComboBox::draw(const DRAWITEMSTRUCT& item, HFONT font, unsigned dpi) const
{
    const HDC dc = item.hDC;
    RECT area = item.rcItem;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &area, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // The system sends -1 for a field with nothing chosen: it gets its background and no more.
    if (item.itemID == static_cast<UINT>(-1) || item.itemID >= volumes_.size())
        return;
    const platform::Volume& volume = volumes_[item.itemID];
    // A closed selector's field may be lower than the picture: it is drawn smaller, not cut.
    const int iconSize = std::min<int>(scaled(IconSize, dpi), area.bottom - area.top);
    const int iconLeft = area.left + scaled(Gap, dpi);
    // Centred in the line: 16 pixels of picture in a line of 20 leave 2 above.
    const int iconTop = area.top + (area.bottom - area.top - iconSize) / 2;
    if (const HICON icon = icons_[kindIndex(volume.kind)])
        DrawIconEx(dc, iconLeft, iconTop, icon, iconSize, iconSize, 0, nullptr, DI_NORMAL);
    else if (const std::optional<forms::PixelPicture>& picture = pictures_[kindIndex(volume.kind)])
        drawPicture(dc, iconLeft, iconTop, *picture, iconSize);

    const std::wstring caption = platform::wideName(forms::volumeCaption(volume));
    const SelectedObject fontSelected(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT textPlace{iconLeft + iconSize + scaled(Gap, dpi), area.top, area.right, area.bottom};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textPlace,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT | DT_END_ELLIPSIS);
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &area);
}

} // namespace brimsel::win
