/*
 * Chooses one pixel height for a form's regular and bold fonts by measuring its text lines at
 * trial heights. The constructor hands measureTextLines to forms::fittingPixelHeight as a
 * callback, which returns each line's needed width beside its laid-out width. The fonts are then
 * made at the height chosen.
 */
#include "FormFonts.h"

#include "Dpi.h"
#include "TextWidth.h"
#include "WindowFont.h"
#include "forms/TextStretch.h"
#include "platform/Win32Text.h"

#include <vector>

namespace brimsel::win {
namespace {

// The widths the form's text lines need in the windows' font `pixels` high, against the widths
// laid out for them.
std::vector<forms::TextWidth> measureTextLines(HWND window, const forms::Form& form, unsigned dpi, int pixels)
{
    std::vector<forms::TextWidth> texts;
    // Both fonts are made anew for each height tried and deleted on return, so they must not be
    // left selected in a device context.
    const Font regular = makeFormFont(pixels, false);
    const Font bold = makeFormFont(pixels, true);
    for (const forms::Control& row : form.controls)
        if (isTextLine(row)) {
            const RECT place = scaledPlace(row.bounds, dpi);
            const HFONT font = row.bold ? bold.get() : regular.get();
            texts.push_back({textExtent(window, font, platform::wideName(row.caption)).cx,
                             static_cast<int>(place.right - place.left)});
        }
    return texts;
}

} // namespace

bool isTextLine(const forms::Control& row)
{
    const bool text = row.kind == forms::ControlKind::Label || row.kind == forms::ControlKind::StaticText
        || row.kind == forms::ControlKind::HyperLabel;
    return text && !row.caption.empty() && !row.clippedByParent;
}

// The fonts are made from pixels_, which therefore has to stay declared before them: members are
// initialised in the order of declaration.
FormFonts::FormFonts(HWND window, const forms::Form& form, unsigned dpi)
    : pixels_(forms::fittingPixelHeight(formFontPixels(dpi),
                                        [&](int pixels) { return measureTextLines(window, form, dpi, pixels); })),
      regular_(makeFormFont(pixels_, false)), bold_(makeFormFont(pixels_, true))
{
}

} // namespace brimsel::win
