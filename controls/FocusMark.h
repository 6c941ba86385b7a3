#pragma once

// The mark of the keyboard focus that the program's own controls draw: a dotted rectangle, as on
// the classic desktop, in whichever of two colours stands out more from what lies under it, so
// that it reaches 3:1 against its surroundings whatever the style and colours, and is told apart
// from a default button's ring.
#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

namespace brimsel::controls {

/// Whether `control` shows its mark now: it has the focus and its window shows the focus, as the
/// style's own marks do (a key moved it there, or the window showed it from the start).
bool showsFocusMark(const QWidget& control);

/// Draws the mark along the inside of `rect`, over `background`, in the clearer of `dark` and
/// `light` against it.
void drawFocusMark(QPainter& painter, const QRect& rect, const QColor& background, const QColor& dark,
                   const QColor& light);

} // namespace brimsel::controls
