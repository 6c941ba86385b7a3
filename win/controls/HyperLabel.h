#pragma once

// The hyperlink label on the system's windows: a child window that shows its caption underlined
// under a hand pointer, in the colour the shared behaviour (forms::HyperLabelBehaviour) gives
// it, fed by the shared pointer routing (forms::HyperLabelPointer) from the pointer's real
// moves: a left press takes the capture (SetCapture), entry and leave come from the moves and
// from the system's leave notice (TrackMouseEvent), right and middle presses take no capture.
#include "forms/HyperLabelBehaviour.h"
#include "forms/HyperLabelPointer.h"
#include "win/core/Window.h"
#include "win/drawing/GdiObject.h"

#include <functional>
#include <string>

namespace brimsel::win {

/// Opens a link (UTF-8). The program hands links to the shell; tests put in their own.
using LinkOpener = std::function<void(const std::string& url)>;

/// Asks the shell to open `url` ("open", shown normally). What the shell makes of it, and
/// whether it can open it at all, is its own affair: nothing is reported.
void openWithShell(const std::string& url);

/// The window property that holds the colour the label's text is drawn in, as a forms::Colour
/// plus HyperLabelColourTag, so that what the label shows can be read from outside.
inline constexpr const wchar_t* HyperLabelColourProperty = L"BrimselHyperLabelColour";
inline constexpr unsigned HyperLabelColourTag = 0x1000000;

class THyperLabel final : public Window {
public:
    /// Makes the label as a child of `parent` with the control id `id`, at no size yet: its
    /// caption is `caption` (UTF-8), its link `url`, and `openLink` opens the link. A label that
    /// is a `tabStop` takes the focus by Tab, shows it with a focus rectangle, and opens its link
    /// with Enter or Space.
    THyperLabel(HWND parent, int id, const std::string& caption, const std::string& url, LinkOpener openLink,
                bool tabStop = false);

    /// Sets the font the label takes as its own, underlined (the label owns it), and sizes the
    /// label to its text with its top left at (`left`, `top`).
    void place(int left, int top, Font font);

    forms::HyperLabelBehaviour& behaviour() { return behaviour_; }

    /// Opens the link, as a click does, for the keyboard and assistive technology; nothing for
    /// an empty link.
    void open();

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void onDestroy() override;

private:
    void paint();
    /// What the dialog keys leave to the label: Enter, which would otherwise press the default
    /// button.
    LRESULT dialogCode(const MSG* message) const;
    bool isOver(LPARAM lParam) const;
    void pressed(forms::PointerButton button, LPARAM lParam);
    void released(forms::PointerButton button, LPARAM lParam);
    void moved(LPARAM lParam);
    void apply(const forms::HyperLabelOutcome& outcome);
    // Hands the notifications the routing made of one pointer event to the label.
    void follow(const forms::HyperLabelNotices& notices);
    void trackLeave();
    void showColour();

    forms::HyperLabelBehaviour behaviour_;
    forms::HyperLabelPointer pointer_;
    LinkOpener openLink_;
    std::wstring caption_;
    Font font_;
    bool trackingLeave_ = false;
};

} // namespace brimsel::win
