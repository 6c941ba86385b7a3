/*
 * Gives each row that has an accessible name but an empty caption a tooltip, using one tooltip
 * control with a rectangular tool per row. The constructor gathers the texts, followMouse creates
 * the control and adds the tools, and layOut later moves their rectangles. Both fill their
 * structure through toolInfo, so the window and row number that identify a tool stay the same.
 */
#include "PaintedToolTips.h"

#include "platform/Win32Text.h"

#include <commctrl.h>

namespace brimsel::win {

PaintedToolTips::PaintedToolTips(const forms::Form& form)
{
    for (std::size_t index = 0; index < form.controls.size(); ++index) {
        const forms::Control& row = form.controls[index];
        if (row.caption.empty() && !row.accessibleName.empty())
            tips_.push_back({index, platform::wideName(row.accessibleName)});
    }
}

void PaintedToolTips::toolInfo(HWND window, const PaintedControls& painted, const Tip& tip, TOOLINFOW& info) const
{
    info = TOOLINFOW{};
    info.cbSize = sizeof info;
    // The tooltip watches the window's mouse messages itself from now on.
    info.uFlags = TTF_SUBCLASS;
    info.hwnd = window;
    info.uId = tip.row;
    info.rect = painted.placeOf(tip.row);
    // The field is not const, but adding a tool only reads the text, which tips_ owns.
    info.lpszText = const_cast<wchar_t*>(tip.text.c_str());
}

void PaintedToolTips::followMouse(HWND window, const PaintedControls& painted, UINT message, WPARAM wParam,
                                  LPARAM lParam)
{
    if (tooltip_ || tips_.empty() || message != WM_MOUSEMOVE)
        return;
    tooltip_.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
    // After a failure tooltip_ stays null, so the next mouse move tries again.
    if (!tooltip_)
        return;
    for (const Tip& tip : tips_) {
        TOOLINFOW info;
        toolInfo(window, painted, tip, info);
        SendMessageW(tooltip_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
    MSG first{};
    first.hwnd = window;
    first.message = message;
    first.wParam = wParam;
    first.lParam = lParam;
    SendMessageW(tooltip_.get(), TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&first));
}

void PaintedToolTips::layOut(HWND window, const PaintedControls& painted)
{
    // Nothing needs moving yet: tools added later take the places current at that time.
    if (!tooltip_)
        return;
    for (const Tip& tip : tips_) {
        TOOLINFOW info;
        toolInfo(window, painted, tip, info);
        SendMessageW(tooltip_.get(), TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

} // namespace brimsel::win
