/*
 * Decides when a control shows its focus mark and draws it. The colours are converted to the forms
 * type so that clearestAgainst() can choose between the two candidates, and the winner is
 * converted back for the pen. The painter's state is saved and restored around the drawing.
 */
#include "FocusMark.h"

#include "forms/Contrast.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace brimsel::controls {
namespace {

forms::Colour formsColour(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return forms::rgb(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                      static_cast<std::uint8_t>(rgb.blue()));
}

} // namespace

bool showsFocusMark(const QWidget& control)
{
    return control.hasFocus() && control.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void drawFocusMark(QPainter& painter, const QRect& rect, const QColor& background, const QColor& dark,
                   const QColor& light)
{
    const forms::Colour clearest =
        forms::clearestAgainst(formsColour(background), {formsColour(dark), formsColour(light)});
    // One pixel on, one off, with no smoothing: every drawn pixel has the full colour.
    QPen pen(QColor(forms::redOf(clearest), forms::greenOf(clearest), forms::blueOf(clearest)), 1);
    // A cosmetic pen stays one pixel wide even if the painter is scaled.
    pen.setCosmetic(true);
    pen.setDashPattern({1, 1});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so 20 by 10
    // is drawn as 19 by 9 to stay inside.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace brimsel::controls
