#pragma once

// What every window built from a form's table does alike: it makes one child window per row,
// picks the form's fonts for its dpi, places the controls by the table at that dpi, centres
// itself on its monitor, gives the focus back on activation and follows the access keys.
#include "GdiObject.h"
#include "forms/FormControl.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace brimsel::win {

/// A control's id is its row in the form plus this, clear of IDOK and IDCANCEL, which the
/// dialog keys send for Enter and Esc.
inline constexpr int FirstControlId = 100;

/// The system's window class for a control, and the styles it adds to those of every control.
struct ControlClass {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

/// The text a window shows.
std::wstring windowText(HWND window);

/// True for the rows that show a line of text which must be seen whole in the width the form
/// lays out for it: labels, static texts and links. The raised title's copies reach past their
/// panel on purpose and are left out.
bool isTextLine(const forms::Control& row);

/// `bounds` at `dpi`. The edges are scaled, not the sizes, so that controls that meet at 96 dpi
/// meet at any dpi.
RECT scaledPlace(const forms::Rect& bounds, unsigned dpi);

/// The form's font at one dpi, regular and bold, narrowed together just enough for every text
/// line of the form to fit the width laid out for it (never below forms::NarrowestStretch).
class FormFonts {
public:
    FormFonts() = default;
    /// Measures the form's text lines on `window` and makes the fonts. Throws
    /// std::runtime_error when the system refuses a font.
    FormFonts(HWND window, const forms::Form& form, unsigned dpi);

    HFONT regular() const { return regular_.get(); }
    HFONT bold() const { return bold_.get(); }
    /// The font `row` is drawn in.
    HFONT of(const forms::Control& row) const { return row.bold ? bold() : regular(); }
    /// How narrow the letters are, in per cent of the face's own width.
    int stretch() const { return stretch_; }

private:
    int stretch_ = 100;
    Font regular_;
    Font bold_;
};

/// The windows of a form's controls, one per row, in the form's order.
class FormControls {
public:
    explicit FormControls(const forms::Form& form);

    const forms::Form& form() const { return form_; }
    const forms::Control& row(std::size_t index) const { return form_.controls[index]; }
    std::size_t size() const { return windows_.size(); }
    /// The window of row `index`; null until it is made.
    HWND at(std::size_t index) const { return windows_.at(index); }
    const std::vector<HWND>& windows() const { return windows_; }
    HWND named(std::string_view name) const { return windows_.at(indexOf(name)); }
    std::size_t indexOf(std::string_view name) const;
    /// The row whose window is `window`; -1 for none.
    int indexOf(HWND window) const;
    static int idOf(std::size_t index) { return FirstControlId + static_cast<int>(index); }

    /// Makes the control of row `index`, visible, as a child of `parent`, at no size yet (the
    /// layout places it at its dpi): its caption, its tab stop and its enabled state from the
    /// table, and the class and styles of `kind`. Throws std::runtime_error when it is refused.
    HWND create(std::size_t index, HWND parent, const ControlClass& kind);
    /// Takes `window`, made by a control class of the program's own, as the control of row `index`.
    void adopt(std::size_t index, HWND window) { windows_.at(index) = window; }

    /// Makes the form's fonts for `dpi`, measured on `window`, into `fonts`. The controls are
    /// switched to the new fonts before the old ones they still use are deleted.
    void remakeFonts(HWND window, unsigned dpi, FormFonts& fonts) const;
    /// Gives every control its font from `fonts`, redrawn when `redraw`.
    void setFonts(const FormFonts& fonts, bool redraw) const;
    /// Puts the width of every text line but the links' (they publish their own), as drawn in
    /// `fonts`, on its control for the checks from outside (TextWidth.h).
    void publishTextWidths(const FormFonts& fonts) const;
    /// Takes the published widths off again, while the controls still exist.
    void forgetTextWidths() const;

private:
    const forms::Form& form_;
    std::vector<HWND> windows_;
};

/// Gives `window` a frame of `width` by `height` pixels in the middle of the monitor it is on.
void centreFrameOnMonitor(HWND window, int width, int height);

/// Puts `window`, with `style` and `exStyle`, at the size of `form`'s client area at `dpi`, in
/// the middle of the monitor it is on.
void centreOnMonitor(HWND window, const forms::Form& form, DWORD style, DWORD exStyle, unsigned dpi);

/// A window that is not a dialog keeps no focus of its own across activations: this gives the
/// control that had the focus back when the window is active again, as a dialog does.
class FocusKeeper {
public:
    /// Acts on WM_ACTIVATE of a window whose controls are `controls`: remembers the focused
    /// control when it is deactivated, and when it is activated (not minimised) focuses that
    /// one again, or `fallback` when none was focused or it is disabled now.
    void activated(WPARAM wParam, const FormControls& controls, HWND fallback);
    /// Focuses `control` and remembers it.
    void focus(HWND control);
    bool remembers() const { return last_ != nullptr; }

private:
    HWND last_ = nullptr;
};

/// The row whose control an access key in `message` presses in `window`: Alt with the key
/// anywhere in it, or the key alone while the focus is on a control that takes no typed
/// characters, as the classic desktop does; -1 when the message is no access key, or its
/// control is disabled.
int accessKeyTarget(HWND window, const FormControls& controls, const MSG& message);

/// Presses the control of row `index` as its access key does: a windowed control takes the
/// focus first, a button without a window of its own never does. A control painted by its
/// form (PaintedControls.h) has no window to press: the form runs its click itself.
void pressAccessKey(const FormControls& controls, std::size_t index);

} // namespace brimsel::win
