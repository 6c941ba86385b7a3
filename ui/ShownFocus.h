#pragma once

class QWidget;

namespace brimsel::ui {

/// Makes `window` show the keyboard focus from the moment it opens, as it does once a key has
/// moved it: a dialog opened by keys would otherwise hide where its focus starts until Tab has
/// gone round.
void showFocusFromTheStart(QWidget& window);

} // namespace brimsel::ui
