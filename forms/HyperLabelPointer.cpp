#include "forms/HyperLabelPointer.h"

namespace brimsel::forms {

bool HyperLabelPointer::reachesLabel(bool over) const
{
    // The control holding the capture gets every press and release; with none held, the control
    // under the pointer does.
    return capture_ == Capture::Label || (capture_ == Capture::None && over);
}

void HyperLabelPointer::compare(bool over, HyperLabelNotices& notices)
{
    if (over == underPointer_)
        return;
    // Only the control holding the capture, or every control while none does, is told.
    const bool told = capture_ != Capture::Other;
    underPointer_ = over;
    if (told)
        notices.push_back(over ? HyperLabelNotice::PointerEnter : HyperLabelNotice::PointerLeave);
}

HyperLabelNotices HyperLabelPointer::pointerMoved(bool over)
{
    HyperLabelNotices notices;
    compare(over, notices);
    return notices;
}

HyperLabelNotices HyperLabelPointer::buttonPressed(PointerButton button, bool over)
{
    HyperLabelNotices notices;
    const bool reaches = reachesLabel(over);
    if (reaches)
        notices.push_back(HyperLabelNotice::ButtonPress);
    if (button == PointerButton::Left && capture_ == Capture::None)
        capture_ = reaches ? Capture::Label : Capture::Other;
    // The entry a window system did not report (the label came under a still pointer) is found
    // now, after the press.
    compare(over, notices);
    return notices;
}

HyperLabelNotices HyperLabelPointer::buttonReleased(PointerButton button, bool over)
{
    HyperLabelNotices notices;
    if (reachesLabel(over))
        notices.push_back(HyperLabelNotice::ButtonRelease);
    if (button == PointerButton::Left)
        capture_ = Capture::None;
    // The control under the pointer is compared again once the capture ended; the label under
    // it since another control's capture stays so, still without an entry.
    compare(over, notices);
    return notices;
}

void HyperLabelPointer::captureLost()
{
    if (capture_ == Capture::Label)
        capture_ = Capture::None;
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
