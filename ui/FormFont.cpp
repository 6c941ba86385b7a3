/*
 * Registers the substitute families on the first call only, ahead of the first font built, and
 * returns a new font each time.
 */
#include "FormFont.h"

#include <QStringList>

namespace brimsel::ui {

QFont formFont(QFont::Weight weight)
{
    static const bool substituted = [] {
        QFont::insertSubstitutions(QString::fromLatin1(FormFontFamily),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        return true;
    }();
    (void)substituted;
    QFont font(QString::fromLatin1(FormFontFamily));
    // Set in pixels, so the screen's resolution does not alter the size.
    font.setPixelSize(FormFontPixels);
    font.setWeight(weight);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace brimsel::ui
