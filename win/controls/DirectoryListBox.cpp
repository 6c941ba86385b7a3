/*
 * Fills a list box with folder lines and paints them with an indent, a picture and a highlight as
 * wide as the text. show() keeps a copy of the items and adds their texts in the same order, and
 * draw() finds its item by the line's number. The list must therefore keep the lines in the order
 * they were added.
 */
#include "DirectoryListBox.h"

#include "platform/Win32Text.h"
#include "win/drawing/Dpi.h"
#include "win/drawing/GdiObject.h"
#include "win/drawing/Pictures.h"

namespace brimsel::win {
namespace {

// How far each folder lies right of the one above it, at 96 dpi.
constexpr int IndentStep = 10;
// Used twice: between picture and text, and as extra width for the highlight.
constexpr int Gap = 3;

// A role left out here would not get its picture loaded.
constexpr forms::FolderItem::Role Roles[] = {forms::FolderItem::Role::Chain, forms::FolderItem::Role::Shown,
                                             forms::FolderItem::Role::Subfolder};

// The role's numeric value is the place in pictures_, which needs room for the highest one.
std::size_t roleIndex(forms::FolderItem::Role role)
{
    return static_cast<std::size_t>(role);
}

} // namespace

void DirectoryListBox::loadPictures()
{
    // Set before loading, so a picture that cannot be had is not tried again at each show().
    // draw() leaves its place blank.
    picturesLoaded_ = true;
    for (const forms::FolderItem::Role role : Roles)
        pictures_[roleIndex(role)] = forms::pictureOf(forms::folderPicture(role));
}

void DirectoryListBox::show(const std::vector<forms::FolderItem>& items, int shown)
{
    if (!picturesLoaded_)
        loadPictures();
    items_ = items;
    // Drawn once, when the lines are all in.
    SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    for (const forms::FolderItem& item : items_) {
        const std::wstring text = platform::wideName(item.text);
        SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    // A `shown` of -1 clears the selection.
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(shown), 0);
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    // Turning redraw back on does not repaint what changed meanwhile.
    InvalidateRect(list_, nullptr, TRUE);
}

int DirectoryListBox::highlighted() const
{
    const LRESULT line = SendMessageW(list_, LB_GETCURSEL, 0, 0);
    return line == LB_ERR ? -1 : static_cast<int>(line);
}

void DirectoryListBox::setItemHeight(int height)
{
    // Unless the list has lines of varying height, index 0 stands for all of them.
    SendMessageW(list_, LB_SETITEMHEIGHT, 0, MAKELPARAM(height, 0));
}

void DirectoryListBox::draw(const DRAWITEMSTRUCT& item, HFONT font, unsigned dpi) const
{
    const HDC dc = item.hDC;
    RECT area = item.rcItem;
    // The whole line is cleared, since the highlight below covers just the text and an old one
    // must go.
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    // An empty list with the focus is drawn with an itemID of -1: there is no line to look up.
    if (item.itemID == static_cast<UINT>(-1) || item.itemID >= items_.size())
        return;
    const forms::FolderItem& line = items_[item.itemID];
    const int pictureSize = scaled(forms::PictureSize, dpi);
    // Level 2 starts 2 + 2 * 10 = 22 pixels in at 96 dpi.
    const int pictureLeft = area.left + scaled(2 + line.level * IndentStep, dpi);
    if (const std::optional<forms::PixelPicture>& picture = pictures_[roleIndex(line.role)])
        drawPicture(dc, pictureLeft, area.top + (area.bottom - area.top - pictureSize) / 2, *picture, pictureSize);

    const std::wstring text = platform::wideName(line.text);
    const SelectedObject fontSelected(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    RECT textArea{pictureLeft + pictureSize + scaled(Gap, dpi), area.top, 0, area.bottom};
    // At 96 dpi a text 40 wide gets a highlight of 43: one pixel before it and two after.
    textArea.right = textArea.left + extent.cx + scaled(Gap, dpi);
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &textArea, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT textPlace = textArea;
    textPlace.left += 1;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textPlace,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(dc, &textArea);
}

} // namespace brimsel::win
