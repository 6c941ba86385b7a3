#pragma once

// The program's message boxes as a person sees them: wide enough for their caption, and laid out
// by the shared layout of message dialogs at their dpi.
#include "DriverSupport.h"

namespace driver {

/// Checks that `box`, laid out at `dpi`, is wide enough for its title bar to show its caption
/// whole: the caption as wide as the system's caption font draws it (bold, and no smaller than
/// title bars draw it), with the title bar's icon and buttons beside it.
void checkCaptionRoom(Report& report, HWND box, unsigned dpi);

/// Checks that the icon, the text and the buttons of `box` lie where the shared layout puts them
/// at `dpi` for a text of the size the box shows, and that the box is that layout's size.
void checkBoxLayout(Report& report, HWND box, unsigned dpi);

/// Checks that `box`, laid out at `dpi`, lies wholly on the screen, frame included, and that its
/// text control is large enough for its whole text as the windows' font at `dpi` draws it,
/// broken at its spaces: nothing of it is cut off or runs off the box.
void checkShownWhole(Report& report, HWND box, unsigned dpi);

} // namespace driver
