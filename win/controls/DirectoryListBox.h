#pragma once

// The folder dialog's folder list on a system LISTBOX, owner-drawn: each line its folder's
// picture and name, one step further in for each folder below the root. The pictures are the
// program's own (forms::folderPicture), which the other window's list draws too, scaled to the
// dpi as the speed buttons' are.
#include "forms/DriveSelector.h"
#include "forms/FolderList.h"
#include "forms/LastFolders.h"
#include "forms/NearestFolder.h"
#include "forms/XpmPicture.h"

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

namespace brimsel::win {

class DirectoryListBox {
public:
    /// The LISTBOX styles the list is created with.
    static constexpr DWORD Style = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;

    void attach(HWND list) { list_ = list; }
    HWND handle() const { return list_; }

    /// Shows `items`, highlighting line `shown`.
    void show(const std::vector<forms::FolderItem>& items, int shown);
    /// The highlighted line; -1 for none.
    int highlighted() const;
    void setItemHeight(int height);

    /// Paints one line for WM_DRAWITEM in `font`, at `dpi`.
    void draw(const DRAWITEMSTRUCT& item, HFONT font, unsigned dpi) const;

private:
    /// The pictures, decoded when the list is first filled: a folder dialog made at start-up and
    /// never shown decodes none.
    void loadPictures();

    HWND list_ = nullptr;
    std::vector<forms::FolderItem> items_;
    /// One picture per part a line can play, by FolderItem::Role.
    std::array<std::optional<forms::PixelPicture>, 3> pictures_{};
    bool picturesLoaded_ = false;
};

} // namespace brimsel::win
