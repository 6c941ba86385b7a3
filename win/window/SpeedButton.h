#pragma once

// The form's speed buttons on a system BUTTON: owner-drawn, clicked by the mouse or an access
// key, and never given the focus, so that the field being typed in keeps it.
#include "forms/XpmPicture.h"

#include <windows.h>

namespace brimsel::win {

/// Takes over the mouse handling of the owner-drawn button `button`: a click reports
/// BN_CLICKED to its parent as usual, but the button is never focused.
void makeSpeedButton(HWND button);

/// Paints a speed button for WM_DRAWITEM: the raised face, sunken while pressed, its picture
/// (when it has one; the disabled image while disabled) to the left of its caption in `font`,
/// both centred together, with the access key underlined when the system shows them. The
/// picture is 16 pixels square at 96 dpi, scaled to `dpi`.
void drawSpeedButton(const DRAWITEMSTRUCT& item, HFONT font, const forms::PixelPicture* picture, unsigned dpi);

} // namespace brimsel::win
