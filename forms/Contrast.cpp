/*
 * Measures contrast from relative luminance and picks colours by it; contrastRatio serves both the
 * choice among candidates and the search for a darker shade.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace brimsel::forms {
namespace {

double linear(std::uint8_t channel)
{
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

std::uint8_t scaled(std::uint8_t channel, int percent)
{
    // The product is worked out as int, so 255 * 100 does not overflow the channel; the division
    // rounds down.
    return static_cast<std::uint8_t>(channel * percent / 100);
}

} // namespace

double relativeLuminance(Colour colour)
{
    return 0.2126 * linear(redOf(colour)) + 0.7152 * linear(greenOf(colour)) + 0.0722 * linear(blueOf(colour));
}

double contrastRatio(Colour one, Colour other)
{
    const double first = relativeLuminance(one);
    const double second = relativeLuminance(other);
    // The 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

Colour clearestAgainst(Colour background, std::initializer_list<Colour> candidates)
{
    // An empty list gives back the background itself.
    Colour clearest = candidates.size() ? *candidates.begin() : background;
    for (Colour candidate : candidates)
        if (contrastRatio(candidate, background) > contrastRatio(clearest, background))
            clearest = candidate;
    return clearest;
}

Colour darkenedUnder(Colour background, Colour text, double ratio)
{
    // One percent of each channel at a time: the first shade that reaches the ratio.
    for (int percent = 100; percent > 0; --percent) {
        const Colour shade = rgb(scaled(redOf(background), percent), scaled(greenOf(background), percent),
                                 scaled(blueOf(background), percent));
        if (contrastRatio(shade, text) >= ratio)
            return shade;
    }
    return clBlack;
}

} // namespace brimsel::forms
