#pragma once

#include <Qt>

class QWidget;

namespace brimsel::ui {

/// The states the program's windows never take: none is maximized or fills the screen (their
/// sizes are fixed), and a dialog is not minimized either.
inline constexpr Qt::WindowStates MainWindowRefusedStates = Qt::WindowMaximized | Qt::WindowFullScreen;
inline constexpr Qt::WindowStates DialogRefusedStates =
    Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

/// Puts the top-level `window` back as it was whenever it is given one of the `refused` states.
/// The windows ask for no minimize or maximize button, but some window managers offer them all
/// the same (openbox does, and on a modal dialog its minimize hides the whole program); what
/// the window cannot stop being offered, it undoes at once.
void refuseWindowStates(QWidget& window, Qt::WindowStates refused);

} // namespace brimsel::ui
