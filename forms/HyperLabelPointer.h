#pragma once

// The hyperlink label's pointer routing: how a window system's raw pointer events become the
// label's four notifications, the way a classic desktop delivers them. Both windows route
// through it, so they agree on every path the pointer can take:
// - entry and leave only when the pointer crosses the label's edge, also while a button that
//   was pressed on the label is held and the window system reports nothing but moves;
// - a crossing the label has already seen is not reported again;
// - a left press on the label captures the pointer until the left release, so that release
//   reaches the label wherever it happens;
// - right and middle presses take no capture: their releases reach the label only over it;
// - the second press of a double-click is a press like any other;
// - an entry not yet seen when a press arrives over the label is reported right after the
//   press, so the release that follows finds the pointer inside.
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

/// The notifications one raw event turns into, in the order they are to be handled.
using HyperLabelNotices = std::vector<HyperLabelNotice>;

class HyperLabelPointer {
public:
    /// The window system reports the pointer crossing the label's edge, onto it (`inside`) or
    /// off it.
    HyperLabelNotices pointerCrossed(const HyperLabelBehaviour& label, bool inside) const;
    /// A move that reaches the label, ending over it (`inside`) or not; `buttonHeld` when any
    /// button is down, which is when the window system reports no crossings of its own.
    HyperLabelNotices pointerMoved(const HyperLabelBehaviour& label, bool inside, bool buttonHeld) const;
    /// A press on the label, also the second press of a double-click; `inside` says whether the
    /// pointer is over the label, which it is unless the label moved away beneath it.
    HyperLabelNotices buttonPressed(const HyperLabelBehaviour& label, PointerButton button, bool inside);
    /// A release the window system hands to the label, over it (`inside`) or not. Nothing comes
    /// of it when it does not reach the label: the window passes it on as unhandled.
    HyperLabelNotices buttonReleased(PointerButton button, bool inside);

    /// Whether a left press on the label holds the pointer; a window system that routes the
    /// pointer only on request takes and gives back its capture as this changes.
    bool isCaptured() const { return captured_; }

private:
    bool captured_ = false;
};

/// Hands `notices` to `label` in order and sums up what the window is left to do: draw the
/// colour shown at the end, if it differs from the one before, and open the link if any
/// release asked for it.
HyperLabelOutcome deliver(HyperLabelBehaviour& label, const HyperLabelNotices& notices);

} // namespace brimsel::forms
