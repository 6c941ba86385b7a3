#pragma once

// The hyperlink label's behaviour, with no toolkit: what it shows and whether it opens its link,
// as four handlers over (Hovering, Pressed) and SavedColour. Each window feeds it the four
// notifications (see HyperLabelPointer.h) and draws the colour it reports.
#include "forms/Colour.h"

#include <string>
#include <utility>

namespace brimsel::forms {

/// What a handler leaves for the window to do.
struct HyperLabelOutcome {
    /// The colour the text is to be drawn in now.
    Colour colour = clNavy;
    /// Whether that colour differs from the one shown before; a window repaints only then.
    bool colourChanged = false;
    /// Whether the link is to be opened (only a release ever asks for it).
    bool openLink = false;
};

class HyperLabelBehaviour {
public:
    /// Plain reads and writes of the fields: the new value shows at the next entry, press or
    /// release, never at once.
    Colour hyperColour() const { return HyperColour; }
    void setHyperColour(Colour colour) { HyperColour = colour; }
    Colour pressedColour() const { return PressedColour; }
    void setPressedColour(Colour colour) { PressedColour = colour; }
    /// The link, as UTF-8; an empty one is never opened.
    const std::string& url() const { return URL; }
    void setUrl(std::string url) { URL = std::move(url); }

    /// The colour the text is drawn in: navy for a new label.
    Colour fontColour() const { return fontColour_; }
    /// The colour shown when the pointer last entered; black before the first entry.
    Colour savedColour() const { return SavedColour; }
    bool isHovering() const { return Hovering; }
    bool isPressed() const { return Pressed; }

    /// The pointer moved onto the label: the colour shown is saved for the leave, and the label
    /// shows the pressed colour while a button is down on it, the hover colour otherwise.
    HyperLabelOutcome HandlePointerEnter();
    /// The pointer moved off the label: the colour saved at the entry comes back. A button
    /// held stays pressed.
    HyperLabelOutcome HandlePointerLeave();
    /// A press of any button on the label, also the second press of a double-click.
    HyperLabelOutcome HandleButtonPress();
    /// A release that reaches the label; asks for the link to be opened when the pointer is over
    /// the label and there is a link.
    HyperLabelOutcome HandleButtonRelease();
    /// The label is activated without the pointer: Enter or Space while it has the keyboard focus,
    /// or the action that assistive technology calls. It opens the link when there is one, and
    /// leaves what it shows and the pointer's state as they are.
    HyperLabelOutcome HandleActivation();

private:
    HyperLabelOutcome show(Colour colour);

    Colour SavedColour = clBlack;
    Colour HyperColour = clBlue;
    Colour PressedColour = clRed;
    std::string URL;
    bool Pressed = false;
    bool Hovering = false;
    Colour fontColour_ = clNavy;
};

} // namespace brimsel::forms
