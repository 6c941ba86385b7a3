#include "forms/HyperLabelBehaviour.h"
#include "forms/HyperLabelPointer.h"

#include "CaseLabel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brimsel::forms {
namespace {

const std::string Link = "mailto:posta@example.org";

constexpr Colour clGreen = rgb(0, 128, 0);
constexpr Colour clPurple = rgb(128, 0, 128);

std::string colourName(Colour colour)
{
    struct Named {
        Colour colour;
        const char* name;
    };
    for (const Named named : {Named{clBlack, "black"}, Named{clNavy, "navy"}, Named{clBlue, "blue"},
                              Named{clRed, "red"}, Named{clGreen, "green"}, Named{clPurple, "purple"}})
        if (named.colour == colour)
            return named.name;
    char hex[16];
    std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(colour));
    return hex;
}

Colour namedColour(std::string_view name)
{
    for (const Colour colour : {clBlack, clNavy, clBlue, clRed, clGreen, clPurple})
        if (colourName(colour) == name)
            return colour;
    ADD_FAILURE() << "unknown colour " << name;
    return clWhite;
}

// The label's two flags, named as one state.
enum class State { OutsideUp, InsideUp, InsideDown, OutsideDown };

std::ostream& operator<<(std::ostream& os, State state)
{
    switch (state) {
    case State::OutsideUp: return os << "outside-up";
    case State::InsideUp: return os << "inside-up";
    case State::InsideDown: return os << "inside-down";
    case State::OutsideDown: return os << "outside-down";
    }
    return os;
}

State stateOf(const HyperLabelBehaviour& label)
{
    if (label.isHovering())
        return label.isPressed() ? State::InsideDown : State::InsideUp;
    return label.isPressed() ? State::OutsideDown : State::OutsideUp;
}

std::vector<std::string> words(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        result.push_back(word);
    return result;
}

// ---- The four handlers, state by state -------------------------------------------------------

enum class Event { Enter, Leave, Press, Release };

HyperLabelOutcome handle(HyperLabelBehaviour& label, Event event)
{
    switch (event) {
    case Event::Enter: return label.HandlePointerEnter();
    case Event::Leave: return label.HandlePointerLeave();
    case Event::Press: return label.HandleButtonPress();
    case Event::Release: return label.HandleButtonRelease();
    }
    return {};
}

// Brings a new label into `state` the ordinary way, by the handlers alone.
void bringInto(HyperLabelBehaviour& label, State state)
{
    const std::vector<Event> path = [state]() -> std::vector<Event> {
        switch (state) {
        case State::OutsideUp: return {Event::Enter, Event::Leave};
        case State::InsideUp: return {Event::Enter};
        case State::InsideDown: return {Event::Enter, Event::Press};
        case State::OutsideDown: return {Event::Enter, Event::Press, Event::Leave};
        }
        return {};
    }();
    for (const Event event : path)
        handle(label, event);
    ASSERT_EQ(stateOf(label), state);
}

struct TransitionCase : test::LabelledCase {
    State before;
    Event event;
    State after;
    Colour colour; // shown after the event
    Colour saved;  // SavedColour after the event
    bool opened;
};

class HyperLabelStateTableTest : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(HyperLabelStateTableTest, EachEventLeavesItsStateColourAndLink)
{
    const TransitionCase& row = GetParam();
    HyperLabelBehaviour label;
    label.setUrl(Link);
    bringInto(label, row.before);
    const Colour shownBefore = label.fontColour();

    const HyperLabelOutcome outcome = handle(label, row.event);

    EXPECT_EQ(stateOf(label), row.after);
    EXPECT_EQ(colourName(label.fontColour()), colourName(row.colour));
    EXPECT_EQ(colourName(label.savedColour()), colourName(row.saved));
    EXPECT_EQ(outcome.openLink, row.opened);
    // What the window is told to draw, and whether it has to.
    EXPECT_EQ(colourName(outcome.colour), colourName(row.colour));
    EXPECT_EQ(outcome.colourChanged, row.colour != shownBefore);
}

// From a label resting in navy: the hover colour is blue, the pressed colour red.
INSTANTIATE_TEST_SUITE_P(
    States, HyperLabelStateTableTest,
    ::testing::Values(
        TransitionCase{{"OutsideUp_Enter"}, State::OutsideUp, Event::Enter, State::InsideUp, clBlue, clNavy, false},
        TransitionCase{{"OutsideUp_Leave"}, State::OutsideUp, Event::Leave, State::OutsideUp, clNavy, clNavy, false},
        TransitionCase{{"OutsideUp_Press"}, State::OutsideUp, Event::Press, State::OutsideDown, clRed, clNavy, false},
        TransitionCase{
            {"OutsideUp_Release"}, State::OutsideUp, Event::Release, State::OutsideUp, clNavy, clNavy, false},
        TransitionCase{{"InsideUp_Enter"}, State::InsideUp, Event::Enter, State::InsideUp, clBlue, clBlue, false},
        TransitionCase{{"InsideUp_Leave"}, State::InsideUp, Event::Leave, State::OutsideUp, clNavy, clNavy, false},
        TransitionCase{{"InsideUp_Press"}, State::InsideUp, Event::Press, State::InsideDown, clRed, clNavy, false},
        TransitionCase{{"InsideUp_Release"}, State::InsideUp, Event::Release, State::InsideUp, clBlue, clNavy, true},
        TransitionCase{{"InsideDown_Enter"}, State::InsideDown, Event::Enter, State::InsideDown, clRed, clRed, false},
        TransitionCase{
            {"InsideDown_Leave"}, State::InsideDown, Event::Leave, State::OutsideDown, clNavy, clNavy, false},
        TransitionCase{{"InsideDown_Press"}, State::InsideDown, Event::Press, State::InsideDown, clRed, clNavy, false},
        TransitionCase{
            {"InsideDown_Release"}, State::InsideDown, Event::Release, State::InsideUp, clBlue, clNavy, true},
        TransitionCase{
            {"OutsideDown_Enter"}, State::OutsideDown, Event::Enter, State::InsideDown, clRed, clNavy, false},
        TransitionCase{
            {"OutsideDown_Leave"}, State::OutsideDown, Event::Leave, State::OutsideDown, clNavy, clNavy, false},
        TransitionCase{
            {"OutsideDown_Press"}, State::OutsideDown, Event::Press, State::OutsideDown, clRed, clNavy, false},
        TransitionCase{
            {"OutsideDown_Release"}, State::OutsideDown, Event::Release, State::OutsideUp, clNavy, clNavy, false}),
    test::ByLabel());

TEST(HyperLabelBehaviourTest, ANewLabelRestsInNavyWithBlueAndRedForTheLink)
{
    const HyperLabelBehaviour label;
    EXPECT_EQ(colourName(label.fontColour()), "navy");
    EXPECT_EQ(colourName(label.savedColour()), "black");
    EXPECT_EQ(colourName(label.hyperColour()), "blue");
    EXPECT_EQ(colourName(label.pressedColour()), "red");
    EXPECT_EQ(stateOf(label), State::OutsideUp);
    EXPECT_TRUE(label.url().empty());
}

// Enter or Space on the focused link, or assistive technology's action: the link opens in every
// state of the pointer, and nothing shown or held changes.
TEST(HyperLabelBehaviourTest, AnActivationOpensTheLinkInEveryStateAndChangesNothingShown)
{
    for (const State state : {State::OutsideUp, State::InsideUp, State::InsideDown, State::OutsideDown}) {
        HyperLabelBehaviour label;
        label.setUrl(Link);
        bringInto(label, state);
        const Colour shown = label.fontColour();
        const Colour saved = label.savedColour();
        const HyperLabelOutcome outcome = label.HandleActivation();
        EXPECT_TRUE(outcome.openLink) << state;
        EXPECT_FALSE(outcome.colourChanged) << state;
        EXPECT_EQ(colourName(outcome.colour), colourName(shown)) << state;
        EXPECT_EQ(colourName(label.fontColour()), colourName(shown)) << state;
        EXPECT_EQ(colourName(label.savedColour()), colourName(saved)) << state;
        EXPECT_EQ(stateOf(label), state);
    }
}

TEST(HyperLabelBehaviourTest, AnActivationOpensNothingWithoutALink)
{
    HyperLabelBehaviour label;
    EXPECT_FALSE(label.HandleActivation().openLink);
    EXPECT_EQ(colourName(label.fontColour()), "navy");
}

// ---- Sequences, from a new label --------------------------------------------------------------

struct SequenceCase : test::LabelledCase {
    std::string url;
    std::string steps;   // space-separated
    std::string colours; // shown after each step
    int opened;
    State after;
};

// Runs a sequence on a label of its own, through `apply`, checking the colour after each step.
template <class Apply>
void checkSequence(const SequenceCase& row, HyperLabelBehaviour& label, Apply apply)
{
    label.setUrl(row.url);
    const std::vector<std::string> steps = words(row.steps);
    const std::vector<std::string> colours = words(row.colours);
    ASSERT_EQ(steps.size(), colours.size());
    int opened = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Colour shownBefore = label.fontColour();
        const HyperLabelOutcome outcome = apply(steps[i]);
        SCOPED_TRACE("after step " + std::to_string(i + 1) + " (" + steps[i] + ")");
        ASSERT_EQ(colourName(label.fontColour()), colours[i]);
        EXPECT_EQ(colourName(outcome.colour), colours[i]);
        EXPECT_EQ(outcome.colourChanged, label.fontColour() != shownBefore);
        opened += outcome.openLink ? 1 : 0;
    }
    EXPECT_EQ(opened, row.opened);
    EXPECT_EQ(stateOf(label), row.after);
}

// A colour setting is a step of its own in both kinds of sequence.
bool setsColour(HyperLabelBehaviour& label, const std::string& step)
{
    if (step.rfind("set-hyper=", 0) == 0)
        label.setHyperColour(namedColour(step.substr(10)));
    else if (step.rfind("set-pressed=", 0) == 0)
        label.setPressedColour(namedColour(step.substr(12)));
    else
        return false;
    return true;
}

// The button a step's last letter names: R, M, X (a further button) or, otherwise, the left.
PointerButton buttonOf(const std::string& step)
{
    switch (step.back()) {
    case 'R': return PointerButton::Right;
    case 'M': return PointerButton::Middle;
    case 'X': return PointerButton::Other;
    default: return PointerButton::Left;
    }
}

// The pointer events of the label's window, turned into notifications by the routing and handed
// to the behaviour: "in" and "out" move the pointer onto the label and away from it (a move, or
// the window system's crossing notice: they are the same to the routing), "slide" moves the label
// under the still pointer (no event at all), and presses and releases happen where the pointer
// is.
class PointerDriver {
public:
    explicit PointerDriver(HyperLabelBehaviour& label) : label_(label) {}

    HyperLabelOutcome operator()(const std::string& step)
    {
        if (setsColour(label_, step))
            return {label_.fontColour(), false, false};
        return deliver(label_, route(step));
    }

private:
    HyperLabelNotices route(const std::string& step)
    {
        if (step == "in" || step == "out")
            return pointer_.pointerMoved(over_ = step == "in");
        if (step == "slide") {
            over_ = true;
            return {};
        }
        if (step.rfind("press", 0) == 0)
            return pointer_.buttonPressed(buttonOf(step), over_);
        if (step.rfind("release", 0) == 0)
            return pointer_.buttonReleased(buttonOf(step), over_);
        ADD_FAILURE() << "unknown step " << step;
        return {};
    }

    HyperLabelBehaviour& label_;
    HyperLabelPointer pointer_;
    bool over_ = false;
};

class HyperLabelPointerPathTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(HyperLabelPointerPathTest, ShowsTheColoursAndOpensTheLinkAsTheDesktopDoes)
{
    HyperLabelBehaviour label;
    PointerDriver driver(label);
    checkSequence(GetParam(), label, driver);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, HyperLabelPointerPathTest,
    ::testing::Values(
        SequenceCase{{"Click"}, Link, "in pressL releaseL out", "blue red blue navy", 1, State::OutsideUp},
        // A window system may report the leave once more when the button goes up away from the
        // label; the label has seen it already.
        SequenceCase{{"LeftDragOffReleasedAway"},
                     Link,
                     "in pressL out releaseL out",
                     "blue red navy navy navy",
                     0,
                     State::OutsideUp},
        SequenceCase{{"LeftDragOffAndBack"},
                     Link,
                     "in pressL out in releaseL out",
                     "blue red navy red blue navy",
                     1,
                     State::OutsideUp},
        SequenceCase{{"EmptyUrl"}, "", "in pressL releaseL out", "blue red blue navy", 0, State::OutsideUp},
        SequenceCase{{"DoubleClickOpensTwice"},
                     Link,
                     "in pressL releaseL pressL releaseL out",
                     "blue red blue red blue navy",
                     2,
                     State::OutsideUp},
        SequenceCase{{"RightClick"}, Link, "in pressR releaseR out", "blue red blue navy", 1, State::OutsideUp},
        SequenceCase{{"MiddleClick"}, Link, "in pressM releaseM out", "blue red blue navy", 1, State::OutsideUp},
        // Without a capture the release away never reaches the label, which stays pressed: the
        // next entry shows the pressed colour, and only a release over the label ends it.
        SequenceCase{{"RightPressReleasedAway"},
                     Link,
                     "in pressR out releaseR in out in releaseL",
                     "blue red navy navy red navy red blue",
                     1,
                     State::InsideUp},
        SequenceCase{{"MiddlePressReleasedAway"},
                     Link,
                     "in pressM out releaseM in",
                     "blue red navy navy red",
                     0,
                     State::InsideDown},
        SequenceCase{{"ExtraButtonReleasedAway"},
                     Link,
                     "in pressX out releaseX in",
                     "blue red navy navy red",
                     0,
                     State::InsideDown},
        // A left press captures the pointer: a right press or release away from the label still
        // reaches it then.
        SequenceCase{{"RightReleaseAwayWhileLeftHeld"},
                     Link,
                     "in pressL pressR out releaseR releaseL",
                     "blue red red navy navy navy",
                     0,
                     State::OutsideUp},
        SequenceCase{{"RightPressAwayWhileLeftHeld"},
                     Link,
                     "in pressL out pressR releaseR releaseL",
                     "blue red navy red navy navy",
                     0,
                     State::OutsideUp},
        // The press comes before the entry no window system reported; that entry saves the
        // pressed colour, which is then where the label rests.
        SequenceCase{{"PressBeforeEntry"},
                     Link,
                     "slide pressL releaseL out in out",
                     "navy red blue red blue red",
                     1,
                     State::OutsideUp},
        SequenceCase{{"HyperColourSetWhileInside"},
                     Link,
                     "in set-hyper=green out in pressL releaseL",
                     "blue blue navy green red green",
                     1,
                     State::InsideUp},
        SequenceCase{{"PressedColourSetWhilePressed"},
                     Link,
                     "in pressL set-pressed=purple out in releaseL",
                     "blue red red navy purple blue",
                     1,
                     State::InsideUp},
        // Crossings reported twice count once: a second entry would save the hover colour as the
        // one to come back to.
        SequenceCase{{"RepeatedCrossings"}, Link, "out in in out out", "navy blue blue navy navy", 0, State::OutsideUp},
        // A left press on another control holds the pointer: the label is passed over without an
        // entry, keeps its navy after the release, and the leave without entry shows black.
        SequenceCase{{"OtherCaptureReleasedOverTheLabel"},
                     Link,
                     "pressL in releaseL out",
                     "navy navy navy black",
                     0,
                     State::OutsideUp},
        // Never hovered, so a click there without a move opens nothing.
        SequenceCase{{"OtherCaptureThenAClickWithoutAMove"},
                     Link,
                     "pressL in releaseL pressL releaseL",
                     "navy navy navy red black",
                     0,
                     State::OutsideUp},
        // Once the pointer has moved off and on again the label is entered as usual.
        SequenceCase{{"OtherCaptureThenOffAndOn"},
                     Link,
                     "pressL in releaseL out in pressL releaseL",
                     "navy navy navy black blue red blue",
                     1,
                     State::InsideUp},
        // Right and middle presses take no capture: the pointer enters the label while they are
        // held.
        SequenceCase{
            {"RightPressedElsewhereReleasedOver"}, Link, "pressR in releaseR", "navy blue blue", 1, State::InsideUp},
        SequenceCase{
            {"MiddlePressedElsewhereReleasedOver"}, Link, "pressM in releaseM", "navy blue blue", 1, State::InsideUp}),
    test::ByLabel());

// The handlers called directly, with a leave or a release before any entry: the routing gives
// those only after another control's capture (the OtherCapture paths above).
class HyperLabelHandlerSequenceTest : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(HyperLabelHandlerSequenceTest, ShowsTheColoursAndOpensTheLink)
{
    HyperLabelBehaviour label;
    checkSequence(GetParam(), label, [&label](const std::string& step) -> HyperLabelOutcome {
        if (setsColour(label, step))
            return {label.fontColour(), false, false};
        if (step == "enter")
            return label.HandlePointerEnter();
        if (step == "leave")
            return label.HandlePointerLeave();
        if (step == "press")
            return label.HandleButtonPress();
        if (step == "release")
            return label.HandleButtonRelease();
        ADD_FAILURE() << "unknown step " << step;
        return {};
    });
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, HyperLabelHandlerSequenceTest,
    ::testing::Values(
        // A new label has never saved a colour: what it puts back is black.
        SequenceCase{{"LeaveWithoutEntry"}, Link, "leave enter leave", "black blue black", 0, State::OutsideUp},
        SequenceCase{{"ReleaseWithoutEntry"}, Link, "press release", "red black", 0, State::OutsideUp},
        SequenceCase{{"PressBeforeEntry"},
                     Link,
                     "press enter release leave enter leave",
                     "red red blue red blue red",
                     1,
                     State::OutsideUp}),
    test::ByLabel());

TEST(HyperLabelPointerTest, OnlyALeftPressOnTheLabelCapturesAndOnlyItsReleaseFreesThePointer)
{
    HyperLabelPointer pointer;
    const HyperLabelNotices release{HyperLabelNotice::ButtonRelease};

    pointer.buttonPressed(PointerButton::Right, true);
    EXPECT_FALSE(pointer.isCaptured());
    pointer.pointerMoved(false);
    EXPECT_EQ(pointer.buttonReleased(PointerButton::Right, false), HyperLabelNotices{});

    pointer.pointerMoved(true);
    pointer.buttonPressed(PointerButton::Left, true);
    EXPECT_TRUE(pointer.isCaptured());
    pointer.pointerMoved(false);
    for (const PointerButton other : {PointerButton::Right, PointerButton::Middle, PointerButton::Other}) {
        EXPECT_EQ(pointer.buttonReleased(other, false), release);
        EXPECT_TRUE(pointer.isCaptured());
    }
    EXPECT_EQ(pointer.buttonReleased(PointerButton::Left, false), release);
    EXPECT_FALSE(pointer.isCaptured());
    EXPECT_EQ(pointer.buttonReleased(PointerButton::Left, false), HyperLabelNotices{});

    // A left press elsewhere holds the pointer for another control.
    pointer.buttonPressed(PointerButton::Left, false);
    EXPECT_FALSE(pointer.isCaptured());
    EXPECT_EQ(pointer.buttonPressed(PointerButton::Right, true), HyperLabelNotices{});
    EXPECT_TRUE(pointer.isUnderPointer());
}

TEST(HyperLabelPointerTest, AnEntryMissedBeforeAPressComesRightAfterIt)
{
    HyperLabelPointer pointer;
    EXPECT_EQ(pointer.buttonPressed(PointerButton::Right, true),
              (HyperLabelNotices{HyperLabelNotice::ButtonPress, HyperLabelNotice::PointerEnter}));
    // An entry already told is not told again.
    EXPECT_EQ(pointer.buttonPressed(PointerButton::Right, true), HyperLabelNotices{HyperLabelNotice::ButtonPress});
}

TEST(HyperLabelPointerTest, ACaptureTakenByAnotherWindowLeavesTheLabelPressed)
{
    HyperLabelBehaviour label;
    label.setUrl(Link);
    HyperLabelPointer pointer;
    deliver(label, pointer.pointerMoved(true));
    deliver(label, pointer.buttonPressed(PointerButton::Left, true));
    deliver(label, pointer.pointerMoved(false));

    pointer.captureLost();

    EXPECT_FALSE(pointer.isCaptured());
    // The release away from the label no longer reaches it: it stays pressed, and shows so when
    // the pointer comes back.
    EXPECT_EQ(pointer.buttonReleased(PointerButton::Left, false), HyperLabelNotices{});
    EXPECT_TRUE(label.isPressed());
    EXPECT_EQ(colourName(deliver(label, pointer.pointerMoved(true)).colour), "red");
}

TEST(HyperLabelPointerTest, ARightDragFromOneLabelToTheOtherOpensTheSecond)
{
    HyperLabelBehaviour first;
    HyperLabelBehaviour second;
    HyperLabelPointer firstPointer;
    HyperLabelPointer secondPointer;
    first.setUrl(Link);
    second.setUrl("http://www.example.org");
    // The pointer over the first label, then over the second; each label's routing sees every
    // event of the window.
    const auto at = [&](bool onFirst, auto event) {
        return std::pair{deliver(first, event(firstPointer, onFirst)), deliver(second, event(secondPointer, !onFirst))};
    };
    const auto move = [](HyperLabelPointer& pointer, bool over) { return pointer.pointerMoved(over); };
    const auto press = [](HyperLabelPointer& pointer, bool over) {
        return pointer.buttonPressed(PointerButton::Right, over);
    };
    const auto release = [](HyperLabelPointer& pointer, bool over) {
        return pointer.buttonReleased(PointerButton::Right, over);
    };

    at(true, move);
    at(true, press);
    EXPECT_EQ(first.fontColour(), clRed);
    at(false, move);
    EXPECT_EQ(first.fontColour(), clNavy);
    EXPECT_EQ(second.fontColour(), clBlue);
    const auto [firstOutcome, secondOutcome] = at(false, release);
    EXPECT_FALSE(firstOutcome.openLink);
    EXPECT_TRUE(secondOutcome.openLink);
    EXPECT_EQ(second.fontColour(), clBlue);
    // The first never saw its release: it stays pressed.
    EXPECT_TRUE(first.isPressed());
}

} // namespace
} // namespace brimsel::forms
