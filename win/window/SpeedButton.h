#pragma once

// The form's speed buttons on a system BUTTON: owner-drawn, clicked by the mouse or an access
// key, and never given the focus, so that the field being typed in keeps it.
#include <windows.h>

namespace brimsel::win {

/// Takes over the mouse handling of the owner-drawn button `button`: a click reports
/// BN_CLICKED to its parent as usual, but the button is never focused.
void makeSpeedButton(HWND button);

/// Paints a speed button for WM_DRAWITEM: the raised face, sunken while pressed, and its
/// caption in `font`, with the access key underlined when the system shows them.
void drawSpeedButton(const DRAWITEMSTRUCT& item, HFONT font);

} // namespace brimsel::win
