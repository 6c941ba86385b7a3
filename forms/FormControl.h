#pragma once

// A form as both windows build it: its caption, its client area and its controls in creation
// order, each with what a toolkit needs to make and place it. Positions and sizes are pixels at
// 96 dots per inch, in the client area of the control's parent.
#include "Colour.h"
#include "Pictures.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace brimsel::forms {

/// What a control is, in the classic desktop's terms.
enum class ControlKind {
    Label,         ///< text drawn on its parent, windowless
    Edit,          ///< a one-line text field
    CheckBox,      ///< a check box with its caption
    SpeedButton,   ///< a windowless button with a picture, never focused
    PushButton,    ///< a push button
    StaticText,    ///< text in a window of its own
    Panel,         ///< a raised or lowered area other controls lie on
    Bevel,         ///< a windowless frame drawn around other controls
    HyperLabel,    ///< a windowless label that opens a link
    DriveSelector, ///< a drop-down list of the drives
    FolderList,    ///< the list of the folders from the root down
};

/// True for the controls that have a window of their own in the classic desktop: they cover what
/// lies under them.
bool isWindowed(ControlKind kind);

/// True for the controls that can take the focus: the windowed ones, and the links, which are
/// drawn like labels but must be reachable by the keyboard to be opened without a pointer.
bool takesFocus(ControlKind kind);

/// True for the controls that act on their access key: the buttons and the check box.
bool answersAccessKey(ControlKind kind);

/// True for the controls that take the characters typed while they have the focus; a key typed
/// on any other focused control is offered to the window's access keys, as with Alt.
bool takesTypedCharacters(ControlKind kind);

/// A rectangle; `right()` and `bottom()` lie just outside it.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
};

/// True when `inner` lies wholly inside `outer`.
bool contains(const Rect& outer, const Rect& inner);

/// True when the two rectangles share at least one pixel.
bool overlap(const Rect& first, const Rect& second);

enum class Alignment { Left, Centre, Right };

/// Panels' and bevels' edges.
enum class Edge { None, Raised, Lowered };

struct Control {
    std::string_view name; ///< the control's fixed name, unique in its form
    ControlKind kind = ControlKind::Label;
    std::string_view caption; ///< UTF-8, with "&" marking the access key
    /// Where it lies in its parent. An auto-sized label takes the width of its text in the
    /// form's font instead; `bounds` is the place it was laid out for, whose left edge (or
    /// right edge, when right-aligned) it keeps.
    Rect bounds;
    bool bold = false;
    std::string_view parent; ///< the panel it lies on; empty for the form itself
    /// Its place in the tab order among the windowed controls of its parent; windowless
    /// controls have none.
    std::optional<int> tabOrder;
    bool tabStop = false;
    bool autoSize = false;
    Alignment alignment = Alignment::Left;
    bool enabled = true;
    bool readOnly = false;
    /// The most characters an edit takes; none for no limit.
    std::optional<std::size_t> maxLength;
    std::string_view url;             ///< what a link opens
    Edge edge = Edge::None;           ///< panels and bevels
    std::optional<Colour> textColour; ///< none for the window's text colour
    /// It reaches past its parent on purpose, and the parent clips it.
    bool clippedByParent = false;
    /// The picture a speed button shows to the left of its caption.
    std::optional<Picture> picture;
    /// What assistive technology calls it when its caption cannot (a control with no caption
    /// or only a picture); a window shows it as the control's tooltip too.
    std::string_view accessibleName;
    /// The row whose caption names this one (a field after its label).
    std::string_view labelledBy;
    /// The row that F4 or Alt+Down presses while this field has the focus, as a drop-down
    /// opens its list.
    std::string_view dropDown;
    /// Drawn only for its looks (a frame, a shadow copy of a text): hidden from assistive
    /// technology.
    bool decorative = false;
};

struct Form {
    std::string_view name;
    std::string_view caption; ///< UTF-8; empty for a dialog without a caption
    int clientWidth = 0;
    int clientHeight = 0;
    std::vector<Control> controls; ///< in creation order, which is also drawing order
    /// The button Enter presses while a field has the focus; empty for none.
    std::string_view defaultButton;
    /// What assistive technology calls a form that shows no caption.
    std::string_view accessibleName;
};

/// The control of `form` named `name`; throws std::out_of_range when it has none, which is a
/// fault in the code asking.
const Control& controlNamed(const Form& form, std::string_view name);

/// The area `control` is placed in: its parent panel's client area, or the form's.
Rect parentArea(const Form& form, const Control& control);

} // namespace brimsel::forms
