#pragma once

// The hyperlink label's pointer routing: how a window system's pointer events become the label's
// four notifications, the way a classic desktop delivers them. Both windows feed their labels'
// routers, so they agree on every path the pointer can take:
// - the control under the pointer is compared, at each event, with the one under it before; the
//   label is told of the pointer entering or leaving it only while no control holds the capture,
//   or while the label itself does, and a crossing already told is not told again;
// - a left press on the label captures the pointer until the left release: that release, and any
//   other press or release while it lasts, reaches the label wherever it happens;
// - a left press elsewhere captures the pointer for the control pressed, and while it lasts
//   nothing reaches the label. A pointer that came onto the label meanwhile makes it the control
//   under the pointer all the same, without an entry: it is not hovered, a click there opens
//   nothing, and leaving it is a leave without entry;
// - right and middle presses take no capture: each release reaches the label only over it, and
//   the pointer enters and leaves labels while they are held;
// - the second press of a double-click is a press like any other;
// - a press over the label comes before the entry the label has not yet been told of (a label
//   that came under a pointer that did not move), as a comparison at the next idle would tell it.
//
// A window system that hands the label only its own events (those over it, and all of them while
// the label holds the capture) feeds just those: it never sees another control's capture.
#include "forms/HyperLabelBehaviour.h"

#include <vector>

namespace brimsel::forms {

enum class PointerButton {
    Left,
    Right,
    Middle,
    /// Back, forward and any further button: routed like right and middle.
    Other,
};

/// The label's four notifications.
enum class HyperLabelNotice { PointerEnter, PointerLeave, ButtonPress, ButtonRelease };

/// The notifications one pointer event turns into, in the order they are to be handled.
using HyperLabelNotices = std::vector<HyperLabelNotice>;

class HyperLabelPointer {
public:
    /// The pointer is now over the label (`over`) or not: a move the window reports, the window
    /// system's own notice of the pointer crossing the label's edge, or the pointer leaving the
    /// window (not over).
    HyperLabelNotices pointerMoved(bool over);
    /// A press over the label (`over`) or elsewhere in its window; the second press of a
    /// double-click too.
    HyperLabelNotices buttonPressed(PointerButton button, bool over);
    /// A release over the label (`over`) or elsewhere in its window.
    HyperLabelNotices buttonReleased(PointerButton button, bool over);
    /// Another window took the pointer from the label (a dialog shown, a switch to another
    /// program): the left release will never come, so the label stays pressed, and the capture
    /// ends here.
    void captureLost();

    /// Whether the label is the control under the pointer, as last compared.
    bool isUnderPointer() const { return underPointer_; }
    /// Whether a left press on the label holds the pointer; a window system that routes the
    /// pointer only on request takes and gives back its capture as this changes.
    bool isCaptured() const { return capture_ == Capture::Label; }

private:
    enum class Capture { None, Label, Other };
    void compare(bool over, HyperLabelNotices& notices);
    bool reachesLabel(bool over) const;

    bool underPointer_ = false;
    Capture capture_ = Capture::None;
};

/// Hands `notices` to `label` in order and sums up what the window is left to do: draw the
/// colour shown at the end, if it differs from the one before, and open the link if any
/// release asked for it.
HyperLabelOutcome deliver(HyperLabelBehaviour& label, const HyperLabelNotices& notices);

} // namespace brimsel::forms
