#pragma once

// A form's panel: a face with a one-pixel edge, raised or lowered, that holds controls of its
// own. What its controls ask of their parent (their colours, commands, owner drawing) it hands
// on to the form's window, which routes every control of its table.
#include "forms/FormControl.h"
#include "win/core/Window.h"

namespace brimsel::win {

/// Draws a panel's face and its `edge` all round `panel` on `dc`. A control that lies on the
/// panel and lets it show through draws it too, with `panel` in its own coordinates.
void drawPanelFace(HDC dc, const RECT& panel, forms::Edge edge);

class Panel final : public Window {
public:
    /// Makes the panel as a child of `parent` with the control id `id`, at no size yet.
    Panel(HWND parent, int id, forms::Edge edge);

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    forms::Edge edge_;
};

} // namespace brimsel::win
