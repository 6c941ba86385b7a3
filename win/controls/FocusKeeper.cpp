/*
 * Carries the focus across a window's deactivation through last_, which focus() also sets.
 */
#include "FocusKeeper.h"

#include "FormControls.h"

namespace brimsel::win {

void FocusKeeper::activated(WPARAM wParam, const FormControls& controls, HWND fallback)
{
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        // Focus outside the form's rows leaves the earlier control remembered.
        if (controls.indexOf(focus) >= 0)
            last_ = focus;
    } else if (!HIWORD(wParam)) {
        SetFocus(last_ && IsWindowEnabled(last_) ? last_ : fallback);
    }
}

void FocusKeeper::focus(HWND control)
{
    last_ = control;
    SetFocus(control);
}

} // namespace brimsel::win
