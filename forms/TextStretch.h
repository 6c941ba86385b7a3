#pragma once

// How much a window narrows its font so that every text keeps the width it was laid out for.
// A stand-in for the forms' face at the same pixel size is often a little wider than the face
// the forms were laid out with; narrowing the letters a few per cent keeps each line whole,
// where a line that overflows would be cut or pushed out of its window.
#include <functional>
#include <vector>

namespace brimsel::forms {

/// The letters' width in per cent of the face's own: the face as it is, and the narrowest a
/// window goes, beyond which the text would read as squeezed.
inline constexpr int FullStretch = 100;
inline constexpr int NarrowestStretch = 80;

/// One text as measured in a candidate font: the width it needs and the width it has.
struct TextWidth {
    int needed = 0;
    int available = 0;
};

/// True when every text needs no more than it has.
bool allFit(const std::vector<TextWidth>& texts);

/// The widest stretch, from FullStretch down to NarrowestStretch in steps of one, at which
/// every text that `measure` gives for that stretch fits; NarrowestStretch when none does.
/// `measure` is asked for each stretch in turn, widest first, and no further once one fits.
int fittingStretch(const std::function<std::vector<TextWidth>(int stretch)>& measure);

/// The largest whole pixel height, from `fullHeight` down to NarrowestStretch per cent of it
/// (rounded up), at which every text that `measure` gives for that height fits; that smallest
/// height when none does. `measure` is asked for each height in turn, largest first, and no
/// further once one fits. For a renderer that draws small text unsmoothed, hinted to whole
/// pixels (Wine does, as the classic desktop's bitmap faces are): a font narrowed below its own
/// width is drawn there with its letters out of shape, while a smaller size keeps the face's own.
int fittingPixelHeight(int fullHeight, const std::function<std::vector<TextWidth>(int height)>& measure);

} // namespace brimsel::forms
