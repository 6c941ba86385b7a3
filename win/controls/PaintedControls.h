#pragma once

// The controls a form draws on its own window instead of in windows of their own, as the
// classic form library has them: its labels and speed buttons. The form's window paints them
// and passes them its mouse messages. Fewer windows also make the window quicker to show.
#include "forms/FormControl.h"
#include "forms/XpmPicture.h"
#include "win/drawing/FormFonts.h"

#include <windows.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace brimsel::win {

class PaintedControls {
public:
    /// The labels and speed buttons of `form` that lie on the window itself (not on a panel).
    explicit PaintedControls(const forms::Form& form);

    /// True when row `index` of the form is painted here, and so has no window.
    bool paints(std::size_t index) const;
    /// Places the controls at their size for `dpi`.
    void layOut(unsigned dpi);
    /// Where row `index` lies in the window's client area, as laid out.
    const RECT& placeOf(std::size_t index) const { return places_.at(index); }
    /// True while the pointer holds the speed button of row `index` down inside it.
    bool isPushed(std::size_t index) const { return held_ == index && pointerInside_; }
    /// The painted row under `point` (client coordinates), the last drawn there; none for none.
    std::optional<std::size_t> rowAt(POINT point) const;

    /// Paints, in creation order, each one over the ones before it, the controls that meet
    /// `dirty`, in `fonts`; the access keys are underlined when `showAccessKeys`.
    void paint(HDC dc, const RECT& dirty, const FormFonts& fonts, bool showAccessKeys) const;

    /// Follows a mouse message of `window`, the form's window: a left press on a speed button
    /// captures the pointer and pushes the button in; it stays pushed while the pointer is
    /// inside it, and the release inside it clicks it. The row of the button clicked, if any.
    std::optional<std::size_t> followMouse(HWND window, UINT message, LPARAM lParam);

private:
    void paintRow(HDC dc, std::size_t index, const FormFonts& fonts, bool showAccessKeys) const;
    /// The speed button under `point`: the last one drawn there, unless a label lies over it.
    std::optional<std::size_t> buttonAt(POINT point) const;
    void redraw(HWND window, std::size_t index) const;

    const forms::Form& form_;
    std::vector<bool> painted_;
    std::vector<RECT> places_;
    /// The speed buttons' pictures, by row (none for the other rows).
    std::vector<std::optional<forms::PixelPicture>> pictures_;
    unsigned dpi_ = 96;
    /// The speed button held down by the pointer, and whether the pointer is inside it now.
    std::optional<std::size_t> held_;
    bool pointerInside_ = false;
};

} // namespace brimsel::win
