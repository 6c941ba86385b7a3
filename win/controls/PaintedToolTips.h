#pragma once

// The tooltips of a form's painted controls that show no caption (the folder button's picture):
// each shows the name the forms give it, as a control with a window of its own would show its
// tooltip. The tooltip window is made when the pointer first moves over the form's window, so
// that start-up pays nothing for it.
#include "PaintedControls.h"
#include "forms/FormControl.h"

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace brimsel::win {

class PaintedToolTips {
public:
    explicit PaintedToolTips(const forms::Form& form);

    /// A mouse message of `window`, the form's window, which paints `painted`: the first makes
    /// the tooltips, and hands them that message, which they did not see.
    void followMouse(HWND window, const PaintedControls& painted, UINT message, WPARAM wParam, LPARAM lParam);
    /// The controls are laid out again (a change of dpi): the tooltips follow.
    void layOut(HWND window, const PaintedControls& painted);

private:
    struct Tip {
        std::size_t row;
        std::wstring text;
    };
    void toolInfo(HWND window, const PaintedControls& painted, const Tip& tip, TOOLINFOW& info) const;

    std::vector<Tip> tips_;
    std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)> tooltip_{nullptr, &DestroyWindow};
};

} // namespace brimsel::win
