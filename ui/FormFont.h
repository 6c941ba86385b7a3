#pragma once

#include <QFont>

namespace brimsel::ui {

/// The family the windows are laid out for.
inline constexpr const char* FormFontFamily = "MS Sans Serif";
/// Its size: 8 points at 96 dots per inch.
inline constexpr int FormFontPixels = 11;

/// The windows' font, regular or bold: "MS Sans Serif" at 11 pixels. Where that family is not
/// installed, Liberation Sans stands in at the same pixel size and weight: the default sans
/// serif of most Linux desktops is wider and would clip the captions at the windows' fixed
/// sizes.
QFont formFont(QFont::Weight weight = QFont::Normal);

} // namespace brimsel::ui
