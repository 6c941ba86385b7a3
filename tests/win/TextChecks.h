#pragma once

// Whether the texts of a form's labels are shown whole.
#include "DriverSupport.h"

namespace driver {

/// Checks every text label of `form` in `window` (laid out at `dpi`): it lies inside its
/// parent's client area, its own window is as wide as the text it shows, and that text fits the
/// width the form laid it out for. The width a text needs is measured by the window itself, in
/// the font it draws the text with, as far as its letters reach when drawn, and published on the
/// label (win/window/TextWidth.h); a link publishes what it painted, measured on the device
/// context it painted on, so each label is painted first.
void checkTextsFit(Report& report, HWND window, const brimsel::forms::Form& form, unsigned dpi);

/// Checks that every text label of `form` with a window of its own shows its letters as the
/// windows' face draws them at a whole pixel size and their own width: a font narrowed below
/// its width is drawn, where the renderer does not smooth it, with letters out of shape.
void checkLettersKeepTheirShape(Report& report, HWND window, const brimsel::forms::Form& form, unsigned dpi);

} // namespace driver
