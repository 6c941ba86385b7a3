#pragma once

// The controls of a form's window, one per row of its table, in the table's order: the window
// made for the row (none for a row its form paints), and what the row does when it is clicked,
// when its window reports a change and when it is owner-drawn. The form's window hands every
// notification of a control to its row here, found by the control's id.
#include "ControlKinds.h"
#include "forms/FormControl.h"
#include "win/accessibility/AccessibleWindow.h"

#include <windows.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace brimsel::win {

/// A control's id is its row in the form plus this, clear of IDOK and IDCANCEL, which the
/// dialog keys send for Enter and Esc.
inline constexpr int FirstControlId = 100;

class FormControls {
public:
    explicit FormControls(const forms::Form& form);

    const forms::Form& form() const { return form_; }
    std::size_t size() const { return rows_.size(); }
    const forms::Control& row(std::size_t index) const { return form_.controls[index]; }
    /// The window of row `index`; null for a painted row, and until it is made.
    HWND at(std::size_t index) const { return rows_.at(index).window; }
    HWND named(std::string_view name) const { return at(indexOf(name)); }
    std::size_t indexOf(std::string_view name) const;
    /// The row whose window is `window`; -1 for none.
    int indexOf(HWND window) const;
    static int idOf(std::size_t index) { return FirstControlId + static_cast<int>(index); }

    /// Makes the control of row `index` as a child of `parent` (ControlKinds.h), answering
    /// assistive technology as the form's rules say (AccessibleWindow.h).
    void create(std::size_t index, HWND parent, const LinkOpener& openLink);
    /// The accessible object of the control of row `index`; null for a painted row.
    IAccessible* accessibleAt(std::size_t index) const;
    /// The controls that lie on the panel `parent` (on the form itself when it is empty) and
    /// that assistive technology is told of, in the order a sighted user reads them
    /// (forms::readingOrder); painted rows, which have no window, left out.
    std::vector<HWND> windowsInReadingOrder(std::string_view parent = {}) const;
    /// The object behind the control of row `index`, made by the program (a link, a panel).
    template <typename Object>
    Object& objectAt(std::size_t index) const
    {
        return dynamic_cast<Object&>(*rows_.at(index).object);
    }

    /// What row `name` does when it is clicked: by the pointer, by its access key, or by its
    /// window (BN_CLICKED).
    void onClick(std::string_view name, std::function<void()> action);
    /// What row `name` does when its window reports `code` (EN_UPDATE, LBN_DBLCLK...).
    void onNotify(std::string_view name, int code, std::function<void()> action);
    /// How the owner-drawn control of row `name` is drawn.
    void onDraw(std::string_view name, std::function<void(const DRAWITEMSTRUCT&)> draw);

    /// Runs the click of row `index`; false for a row that does nothing when clicked.
    bool click(std::size_t index) const;
    /// Hands a command from the control `id` to its row; false when the row does not act on it.
    bool notify(int id, int code) const;
    /// Hands an owner-drawn item to the row whose control it is; false when none draws it.
    bool draw(const DRAWITEMSTRUCT& item) const;

    /// The row whose control an access key in `message` presses in `window`: Alt with the key
    /// anywhere in it, or the key alone while the focus is on a control that takes no typed
    /// characters, as the classic desktop does; -1 when the message is no access key, or its
    /// control is disabled.
    int accessKeyTarget(HWND window, const MSG& message) const;
    /// The row a key in `message` presses while a field of `window` has the focus, as the form's
    /// rules hand keys on (forms::fieldKeyTarget): Enter, F4 and Alt+Down; -1 for none, or when
    /// that row is disabled.
    int fieldKeyTarget(HWND window, const MSG& message) const;
    /// Presses row `index` as its access key does: a windowed control takes the focus first; a
    /// control painted by its form has no window, and runs its click.
    void press(std::size_t index) const;

private:
    struct Row {
        HWND window = nullptr;
        std::unique_ptr<Window> object;
        std::function<void()> click;
        std::vector<std::pair<int, std::function<void()>>> notifications;
        std::function<void(const DRAWITEMSTRUCT&)> draw;
        /// Declared after the object, so that it lets go of the window before the object
        /// destroys it.
        std::unique_ptr<AccessibleWindow> accessible;
    };
    /// What a tool's default action does to the control of row `index`: what a click does.
    void act(std::size_t index) const;
    const Row* rowOfId(int id) const;

    const forms::Form& form_;
    std::vector<Row> rows_;
};

} // namespace brimsel::win
