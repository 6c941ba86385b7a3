#pragma once

// The layout of the program's message dialogs: the icon at the top left, the text beside it,
// and the buttons in a row below, centred. Sizes are pixels at the dialog's dpi; the window
// measures the text in its font and scales the metrics.
#include "FormControl.h"

#include <cstddef>
#include <vector>

namespace brimsel::forms {

/// The fixed sizes of the layout, in pixels at 96 dpi.
struct MessageDialogMetrics {
    int margin = 12;       ///< around everything, and between the text and the buttons
    int iconSize = 32;     ///< the system icon
    int iconGap = 12;      ///< between the icon and the text
    int buttonWidth = 75;  ///< each button
    int buttonHeight = 23; ///< each button
    int buttonGap = 6;     ///< between two buttons
};

/// `metrics` with every size scaled from 96 dpi to `dpi`.
MessageDialogMetrics scaledMetrics(const MessageDialogMetrics& metrics, unsigned dpi);

struct MessageDialogLayout {
    int clientWidth = 0;
    int clientHeight = 0;
    Rect icon;
    Rect text;
    std::vector<Rect> buttons; ///< left to right
};

/// What a title bar holds beside its caption, in pixels at 96 dpi: the window's icon and three
/// buttons, each about as wide as a title bar is high, and the gaps between them. Window
/// managers draw these whatever a dialog asks for.
constexpr int TitleBarItemsWidth = 4 * 24;

/// Title bars draw their caption bold, in a font no smaller than this, in pixels at 96 dpi.
constexpr int TitleFontPixels = 13;

/// The narrowest client area, at `dpi`, whose title bar shows a caption `captionTextWidth`
/// pixels wide (measured in the title bar's font at that dpi) whole.
int captionClientWidth(int captionTextWidth, unsigned dpi);

/// Lays out a dialog whose text measures `textWidth` by `textHeight` with `buttonCount`
/// buttons. A text lower than the icon is centred beside it; the buttons are centred under
/// both, and the dialog grows to hold whichever is wider, and to `minimumClientWidth` (the
/// room its caption needs: captionClientWidth()).
MessageDialogLayout layOutMessageDialog(int textWidth, int textHeight, std::size_t buttonCount,
                                        const MessageDialogMetrics& metrics, int minimumClientWidth = 0);

} // namespace brimsel::forms
