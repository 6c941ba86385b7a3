#include "forms/HyperLabelPointer.h"

namespace brimsel::forms {
namespace {

// Only real crossings count: a window system may report one that the button tracking has
// already reported, such as the leave that follows a release away from the label.
HyperLabelNotices crossing(const HyperLabelBehaviour& label, bool inside)
{
    if (inside && !label.isHovering())
        return {HyperLabelNotice::PointerEnter};
    if (!inside && label.isHovering())
        return {HyperLabelNotice::PointerLeave};
    return {};
}

} // namespace

HyperLabelNotices HyperLabelPointer::pointerCrossed(const HyperLabelBehaviour& label, bool inside) const
{
    return crossing(label, inside);
}

HyperLabelNotices HyperLabelPointer::pointerMoved(const HyperLabelBehaviour& label, bool inside, bool buttonHeld) const
{
    // While a button pressed on the label is held, the window system routes the pointer to the
    // label and reports no crossings; the label still has to see itself left and entered again.
    if (!buttonHeld)
        return {};
    return crossing(label, inside);
}

HyperLabelNotices HyperLabelPointer::buttonPressed(const HyperLabelBehaviour& label, PointerButton button, bool inside)
{
    if (button == PointerButton::Left)
        captured_ = true;
    HyperLabelNotices notices{HyperLabelNotice::ButtonPress};
    // A window system reports no entry when the label came under a pointer that did not move (a
    // window shown or a label moved beneath it). The press does not change whether the label
    // counts the pointer inside, so the entry is decided here and handled after the press.
    if (inside && !label.isHovering())
        notices.push_back(HyperLabelNotice::PointerEnter);
    return notices;
}

HyperLabelNotices HyperLabelPointer::buttonReleased(PointerButton button, bool inside)
{
    // While the left button holds the pointer any release reaches the label; otherwise only a
    // release over it does.
    const bool reachesLabel = captured_ || inside;
    if (button == PointerButton::Left)
        captured_ = false;
    if (!reachesLabel)
        return {};
    return {HyperLabelNotice::ButtonRelease};
}

void HyperLabelTracker::compare(bool over, HyperLabelNotices& notices)
{
    if (over == underPointer_)
        return;
    // Only the control holding the capture, or every control while none does, is told.
    const bool told = capture_ != Capture::Other;
    underPointer_ = over;
    if (told)
        notices.push_back(over ? HyperLabelNotice::PointerEnter : HyperLabelNotice::PointerLeave);
}

HyperLabelNotices HyperLabelTracker::pointerMoved(bool over)
{
    HyperLabelNotices notices;
    compare(over, notices);
    return notices;
}

HyperLabelNotices HyperLabelTracker::buttonPressed(PointerButton button, bool over)
{
    HyperLabelNotices notices;
    // While another control holds the capture, the press goes to it.
    const bool reachesLabel = over && capture_ != Capture::Other;
    if (reachesLabel)
        notices.push_back(HyperLabelNotice::ButtonPress);
    if (button == PointerButton::Left && capture_ == Capture::None)
        capture_ = reachesLabel ? Capture::Label : Capture::Other;
    compare(over, notices);
    return notices;
}

HyperLabelNotices HyperLabelTracker::buttonReleased(PointerButton button, bool over)
{
    HyperLabelNotices notices;
    const bool reachesLabel = capture_ == Capture::Label || (capture_ == Capture::None && over);
    if (reachesLabel)
        notices.push_back(HyperLabelNotice::ButtonRelease);
    if (button == PointerButton::Left)
        capture_ = Capture::None;
    // The control under the pointer is compared again once the capture ended; the label under
    // it since another control's capture stays so, still without an entry.
    compare(over, notices);
    return notices;
}

HyperLabelOutcome deliver(HyperLabelBehaviour& label, const HyperLabelNotices& notices)
{
    const Colour before = label.fontColour();
    bool openLink = false;
    for (const HyperLabelNotice notice : notices) {
        switch (notice) {
        case HyperLabelNotice::PointerEnter: label.HandlePointerEnter(); break;
        case HyperLabelNotice::PointerLeave: label.HandlePointerLeave(); break;
        case HyperLabelNotice::ButtonPress: label.HandleButtonPress(); break;
        case HyperLabelNotice::ButtonRelease: openLink = label.HandleButtonRelease().openLink || openLink; break;
        }
    }
    HyperLabelOutcome outcome;
    outcome.colour = label.fontColour();
    outcome.colourChanged = outcome.colour != before;
    outcome.openLink = openLink;
    return outcome;
}

} // namespace brimsel::forms
