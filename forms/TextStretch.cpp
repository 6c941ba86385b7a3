#include "TextStretch.h"

#include <algorithm>

namespace brimsel::forms {

bool allFit(const std::vector<TextWidth>& texts)
{
    return std::all_of(texts.begin(), texts.end(), [](const TextWidth& text) { return text.needed <= text.available; });
}

int fittingStretch(const std::function<std::vector<TextWidth>(int stretch)>& measure)
{
    // One step at a time: fonts come in whole pixels of width, so a coarser step could skip the
    // widest stretch that fits.
    for (int stretch = FullStretch; stretch > NarrowestStretch; --stretch)
        if (allFit(measure(stretch)))
            return stretch;
    return NarrowestStretch;
}

int fittingPixelHeight(int fullHeight, const std::function<std::vector<TextWidth>(int height)>& measure)
{
    const int smallest = (fullHeight * NarrowestStretch + FullStretch - 1) / FullStretch;
    for (int height = fullHeight; height > smallest; --height)
        if (allFit(measure(height)))
            return height;
    return smallest;
}

} // namespace brimsel::forms
