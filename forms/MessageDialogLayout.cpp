/*
 * Computes a message dialog's rectangles from measured text and already scaled metrics, working
 * from the top down: icon and text first, then the button row below the lower of the two.
 */
#include "MessageDialogLayout.h"

#include <algorithm>

namespace brimsel::forms {
namespace {

// Halves round up: 75 pixels at 144 dpi give (10800 + 48) / 96 = 113. The product is taken in long
// long, so that it cannot overflow an int.
int scaledBy(int pixels, unsigned dpi)
{
    // Rounded to the nearest pixel, as the windows scale their layouts.
    return static_cast<int>((static_cast<long long>(pixels) * dpi + 48) / 96);
}

} // namespace

MessageDialogMetrics scaledMetrics(const MessageDialogMetrics& metrics, unsigned dpi)
{
    MessageDialogMetrics scaled;
    scaled.margin = scaledBy(metrics.margin, dpi);
    scaled.iconSize = scaledBy(metrics.iconSize, dpi);
    scaled.iconGap = scaledBy(metrics.iconGap, dpi);
    scaled.buttonWidth = scaledBy(metrics.buttonWidth, dpi);
    scaled.buttonHeight = scaledBy(metrics.buttonHeight, dpi);
    scaled.buttonGap = scaledBy(metrics.buttonGap, dpi);
    return scaled;
}

int captionClientWidth(int captionTextWidth, unsigned dpi)
{
    return captionTextWidth + scaledBy(TitleBarItemsWidth, dpi);
}

MessageDialogLayout layOutMessageDialog(int textWidth, int textHeight, std::size_t buttonCount,
                                        const MessageDialogMetrics& metrics, int minimumClientWidth)
{
    MessageDialogLayout layout;
    const int m = metrics.margin;
    layout.icon = Rect{m, m, metrics.iconSize, metrics.iconSize};
    // A text taller than the icon gives a negative difference; the 0 keeps it from rising into the
    // margin.
    const int textTop = m + std::max(0, (metrics.iconSize - textHeight) / 2);
    layout.text = Rect{m + metrics.iconSize + metrics.iconGap, textTop, textWidth, textHeight};
    const int upperBottom = std::max(layout.icon.bottom(), layout.text.bottom());

    const int count = static_cast<int>(buttonCount);
    // Without buttons the row is 0 wide, not minus one gap.
    const int rowWidth = count * metrics.buttonWidth + std::max(0, count - 1) * metrics.buttonGap;
    // With the default metrics, a text of 200 by 13 and two buttons, the text ends at 256 and the
    // row is 156 wide, so the width is max(268, 180, 0) = 268 and the buttons start at 56 and 137.
    layout.clientWidth = std::max({layout.text.right() + m, rowWidth + 2 * m, minimumClientWidth});
    const int buttonTop = upperBottom + m;
    int left = (layout.clientWidth - rowWidth) / 2;
    for (int index = 0; index < count; ++index) {
        layout.buttons.push_back(Rect{left, buttonTop, metrics.buttonWidth, metrics.buttonHeight});
        left += metrics.buttonWidth + metrics.buttonGap;
    }
    layout.clientHeight = (count > 0 ? buttonTop + metrics.buttonHeight : upperBottom) + m;
    return layout;
}

} // namespace brimsel::forms
