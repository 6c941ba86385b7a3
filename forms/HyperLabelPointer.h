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

/// The pointer as the classic desktop tracks it for one windowless label, fed with every pointer
/// event of the label's window, not only those the toolkit hands the label:
/// - the control under the pointer is compared, at each event, with the one under it before;
///   the label is told of the pointer entering or leaving it only while no control holds the
///   capture, or while the label itself does. A pointer that came onto the label while another
///   control held the capture makes it the control under the pointer all the same, without an
///   entry: it is not hovered, a click there opens nothing, and leaving it is a leave without
///   entry;
/// - a left press captures the pointer for the control pressed until the left release, which
///   then reaches that control wherever it happens; while another control holds it, no press
///   or release reaches the label;
/// - right and middle presses take no capture: each release reaches the control it happens
///   over, and the pointer enters and leaves labels while they are held;
/// - a press over the label comes before the entry the label has not yet been told of (a label
///   that came under a pointer that did not move), as an idle comparison would tell it.
class HyperLabelTracker {
public:
    /// The pointer moved, ending over the label (`over`) or not; also for the pointer leaving
    /// the window (not over).
    HyperLabelNotices pointerMoved(bool over);
    /// A press anywhere in the window, over the label or not; the second press of a
    /// double-click too.
    HyperLabelNotices buttonPressed(PointerButton button, bool over);
    /// A release anywhere in the window, over the label or not.
    HyperLabelNotices buttonReleased(PointerButton button, bool over);

    /// Whether the label is the control under the pointer, as last compared.
    bool isUnderPointer() const { return underPointer_; }
    /// Whether a left press on the label holds the pointer.
    bool isCaptured() const { return capture_ == Capture::Label; }

private:
    enum class Capture { None, Label, Other };
    void compare(bool over, HyperLabelNotices& notices);

    bool underPointer_ = false;
    Capture capture_ = Capture::None;
};

/// Hands `notices` to `label` in order and sums up what the window is left to do: draw the
/// colour shown at the end, if it differs from the one before, and open the link if any
/// release asked for it.
HyperLabelOutcome deliver(HyperLabelBehaviour& label, const HyperLabelNotices& notices);

} // namespace brimsel::forms
