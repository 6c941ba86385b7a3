/*
 * Turns pointer and keyboard notifications into a text colour and a request to open the link, with
 * show() as the one place that changes the colour drawn.
 */
#include "forms/HyperLabelBehaviour.h"

namespace brimsel::forms {

HyperLabelOutcome HyperLabelBehaviour::show(Colour colour)
{
    HyperLabelOutcome outcome;
    outcome.colour = colour;
    // Compared before the assignment below, which would make the two equal.
    outcome.colourChanged = colour != fontColour_;
    fontColour_ = colour;
    return outcome;
}

HyperLabelOutcome HyperLabelBehaviour::HandlePointerEnter()
{
    // Saved before show() overwrites fontColour_; afterwards the leave would bring back the hover
    // colour instead of the one before the entry.
    SavedColour = fontColour_;
    const HyperLabelOutcome outcome = show(Pressed ? PressedColour : HyperColour);
    Hovering = true;
    return outcome;
}

HyperLabelOutcome HyperLabelBehaviour::HandlePointerLeave()
{
    const HyperLabelOutcome outcome = show(SavedColour);
    Hovering = false;
    return outcome;
}

HyperLabelOutcome HyperLabelBehaviour::HandleButtonPress()
{
    const HyperLabelOutcome outcome = show(PressedColour);
    Pressed = true;
    return outcome;
}

HyperLabelOutcome HyperLabelBehaviour::HandleButtonRelease()
{
    HyperLabelOutcome outcome = show(Hovering ? HyperColour : SavedColour);
    Pressed = false;
    outcome.openLink = Hovering && !URL.empty();
    return outcome;
}

HyperLabelOutcome HyperLabelBehaviour::HandleActivation()
{
    HyperLabelOutcome outcome;
    outcome.colour = fontColour_;
    outcome.openLink = !URL.empty();
    return outcome;
}

} // namespace brimsel::forms
