/*
 * Walks the folder list from its top visible line down, stopping at the first line cut off by the
 * bottom edge. Each line's part follows from its place relative to the selected line. The screen's
 * pixels there must come to match that part's picture, and must match neither of the other two.
 */
#include "FolderPictureChecks.h"

#include "ScreenPixels.h"
#include "forms/FolderList.h"
#include "forms/FormTables.h"
#include "platform/Win32Text.h"

#include <optional>
#include <string>

namespace driver {
namespace {

using Role = brimsel::forms::FolderItem::Role;

const char* nameOf(Role part)
{
    switch (part) {
    case Role::Chain: return "a folder on the way down";
    case Role::Shown: return "the folder shown";
    case Role::Subfolder: break;
    }
    return "a subfolder";
}

} // namespace

void checkFolderPictures(Report& report, HWND dialog, unsigned dpi)
{
    const HWND list = controlNamed(dialog, brimsel::forms::selectDirForm(), "DirectoryListBox");
    const int size = scaled(brimsel::forms::PictureSize, dpi);
    // With nothing selected this is LB_ERR, -1, and each line then counts as a subfolder.
    const auto shown = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    RECT client{};
    GetClientRect(list, &client);
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int line = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0)); line < count; ++line) {
        RECT place{};
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(&place));
        // Compared before the mapping below, while both rectangles are still in the list's client
        // coordinates.
        if (place.bottom > client.bottom)
            break;
        MapWindowPoints(list, HWND_DESKTOP, reinterpret_cast<POINT*>(&place), 2);
        const Role role = line < shown ? Role::Chain : line == shown ? Role::Shown : Role::Subfolder;
        const std::string what =
            "the folder list's line \"" + brimsel::platform::narrowName(listLineText(list, line)) + "\"";
        const auto showsPictureOf = [&](Role part) {
            // Reads the screen afresh on each call, so polling sees a late repaint; a picture that
            // can't be had counts as not shown.
            const std::optional<brimsel::forms::PixelPicture> picture =
                brimsel::forms::pictureOf(brimsel::forms::folderPicture(part));
            return picture && showsPictureAt(screenPixels(place), *picture, size);
        };
        // Its own first, waited for, so that the others are looked for on the line as drawn.
        report.check(pollUntil([&] { return showsPictureOf(role); }, StepLimitMs),
                     what + " shows the picture of " + nameOf(role) + ", " + std::to_string(size) + " pixels square");
        for (const Role other : {Role::Chain, Role::Shown, Role::Subfolder})
            if (other != role)
                report.check(!showsPictureOf(other), what + " shows no picture of " + nameOf(other));
    }
}

} // namespace driver
