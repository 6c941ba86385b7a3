#pragma once

class QWidget;

namespace brimsel::ui {

/// Moves the top-level `window` so that its frame sits in the middle of its screen's free area.
/// The program does this itself because a desktop without a window manager places nothing.
void centreOnScreen(QWidget& window);

} // namespace brimsel::ui
