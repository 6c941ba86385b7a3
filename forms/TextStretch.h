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

} // namespace brimsel::forms
