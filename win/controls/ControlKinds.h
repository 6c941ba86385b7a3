#pragma once

// The window each kind of control in a form's table is made as, in one place: the system's edit,
// button, static, combo box and list box, and the program's own panel and link.
#include "HyperLabel.h"
#include "forms/FormControl.h"
#include "win/core/Window.h"

#include <memory>

namespace brimsel::win {

/// A control made for a row: its window, and the object behind it where the program runs the
/// control itself (a panel, a link).
struct MadeControl {
    HWND window = nullptr;
    std::unique_ptr<Window> object;
};

/// Makes the control of `row` as a visible child of `parent` with the id `id`, at no size yet
/// (its form places it at its dpi), with its caption, tab stop and enabled state from the table;
/// a link opens its address through `openLink`. Throws std::runtime_error when the system
/// refuses it, and std::logic_error for a speed button, which its form paints.
MadeControl makeControl(const forms::Control& row, int id, HWND parent, const LinkOpener& openLink);

} // namespace brimsel::win
