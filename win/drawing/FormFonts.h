#pragma once

// The fonts a form is drawn in at one dpi, and which of its rows are the text lines they must
// fit.
#include "GdiObject.h"
#include "forms/FormControl.h"

#include <windows.h>

namespace brimsel::win {

/// True for the rows that show a line of text which must be seen whole in the width the form
/// lays out for it: labels, static texts and links. The raised title's copies reach past their
/// panel on purpose and are left out.
bool isTextLine(const forms::Control& row);

/// The windows' font at one dpi, regular and bold, at the largest whole pixel size at which every
/// text line of the form fits the width laid out for it (forms::fittingPixelHeight): under Wine
/// the face is drawn unsmoothed at these sizes, and narrowed letters would lose their shapes.
class FormFonts {
public:
    FormFonts() = default;
    /// Measures the form's text lines on `window` and makes the fonts. Throws
    /// std::runtime_error when the system refuses a font.
    FormFonts(HWND window, const forms::Form& form, unsigned dpi);

    HFONT regular() const { return regular_.get(); }
    HFONT bold() const { return bold_.get(); }
    /// The font `row` is drawn in.
    HFONT of(const forms::Control& row) const { return row.bold ? bold() : regular(); }
    /// The fonts' character height.
    int pixels() const { return pixels_; }

private:
    int pixels_ = 0;
    Font regular_;
    Font bold_;
};

} // namespace brimsel::win
