#pragma once

// A panel of the About dialog: a face with a raised one-pixel edge that holds controls of its
// own. What its controls ask of their parent (their colours, owner drawing) it hands on to the
// dialog, which dresses every control of its form.
#include "Window.h"

namespace brimsel::win {

class AboutPanel final : public Window {
public:
    /// Makes the panel as a child of `parent` with the control id `id`, at no size yet.
    AboutPanel(HWND parent, int id);

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

} // namespace brimsel::win
