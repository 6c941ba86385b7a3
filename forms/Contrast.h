#pragma once

// How far apart two colours are for the eye, as WCAG 2.1 measures it, and the colours a window
// picks from that: a focus mark that stands out from what lies under it, a highlight dark enough
// for the text on it.
#include "Colour.h"

#include <initializer_list>

namespace brimsel::forms {

/// What the focus mark needs against what surrounds it (WCAG 2.1, 1.4.11).
constexpr double MarkContrast = 3.0;
/// What text needs against its background (WCAG 2.1, 1.4.3).
constexpr double TextContrast = 4.5;

/// The relative luminance of an sRGB colour, 0 for black to 1 for white.
double relativeLuminance(Colour colour);

/// The contrast ratio of two colours, 1 (the same) to 21 (black and white).
double contrastRatio(Colour one, Colour other);

/// Of `candidates`, the one that stands out most from `background`; the first of equals.
Colour clearestAgainst(Colour background, std::initializer_list<Colour> candidates);

/// `background` as it is when `text` reads on it at `ratio` or more; otherwise darkened, its hue
/// kept, just until it does, or black when no darkening can (for dark text).
Colour darkenedUnder(Colour background, Colour text, double ratio);

} // namespace brimsel::forms
