#pragma once

// The folder dialog's drive selector on a system COMBOBOX, owner-drawn: each drive its kind's
// icon, the system's own where the shell has one and the program's picture of the kind where it
// has none (Wine has none), and its caption ("c: [sistema]", "n: \\server\share").
#include "forms/XpmPicture.h"
#include "platform/Volumes.h"

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

namespace brimsel::win {

class DriveComboBox {
public:
    /// The COMBOBOX styles the selector is created with.
    static constexpr DWORD Style = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL;

    DriveComboBox() = default;
    ~DriveComboBox();
    DriveComboBox(const DriveComboBox&) = delete;
    DriveComboBox& operator=(const DriveComboBox&) = delete;

    void attach(HWND combo) { combo_ = combo; }
    HWND handle() const { return combo_; }

    /// Lists `volumes`, none selected; the first time, takes the pictures of the drive kinds.
    void show(const std::vector<platform::Volume>& volumes);
    /// Shows volume `index` as chosen; -1 for none.
    void select(int index);
    /// The volume shown as chosen; -1 for none.
    int selected() const;
    /// Makes the closed selector `height` pixels tall and each line of its list `itemHeight`.
    void fitHeights(int height, int itemHeight);

    /// Paints one line, or the closed selector's field, for WM_DRAWITEM in `font`, at `dpi`.
    void draw(const DRAWITEMSTRUCT& item, HFONT font, unsigned dpi) const;

private:
    static constexpr std::size_t KindCount = 5;

    /// The shell's stock icons, taken only when the selector is first filled: the shell
    /// starts more of itself for them, which the hidden dialog made at start-up should not
    /// pay for.
    void loadPictures();

    HWND combo_ = nullptr;
    std::vector<platform::Volume> volumes_;
    std::array<HICON, KindCount> icons_{};
    /// The program's pictures for the kinds the shell has no icon for.
    std::array<std::optional<forms::PixelPicture>, KindCount> pictures_{};
    bool picturesLoaded_ = false;
};

} // namespace brimsel::win
