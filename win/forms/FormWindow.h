#pragma once

// A window built from a form's table (forms/FormTables.h), as all the program's forms are: it
// makes a control for each row it does not paint itself, gives them the form's fonts and places
// them by the table at its dpi, stacks them as the table draws them, routes each control's
// notifications and drawing to its row, publishes what the checks from outside read, follows the
// access keys and, when it is no dialog, gives the focus back on activation.
#include "forms/FormControl.h"
#include "win/accessibility/AccessibleWindow.h"
#include "win/controls/FocusKeeper.h"
#include "win/controls/FormControls.h"
#include "win/controls/HyperLabel.h"
#include "win/core/Window.h"
#include "win/drawing/FormFonts.h"
#include "win/drawing/PublishedTextWidths.h"

#include <memory>
#include <string_view>

namespace brimsel::win {

class FormWindow : public Window {
public:
    /// Acts on `message` when it is an access key of the form (FormControls::accessKeyTarget).
    /// True when the message was used up.
    bool handleAccessKey(const MSG& message);
    /// Acts on `message` when it is a key a focused field hands on (FormControls::fieldKeyTarget):
    /// Enter presses the form's default button, F4 and Alt+Down the field's drop-down. True when
    /// the message was used up.
    bool handleFieldKey(const MSG& message);

protected:
    /// A window of `form`, whose links open their addresses through `openLink`. Nothing is
    /// made until build().
    explicit FormWindow(const forms::Form& form, LinkOpener openLink = {});

    const forms::Form& form() const { return form_; }
    FormControls& controls() { return controls_; }
    const FormControls& controls() const { return controls_; }
    const FormFonts& fonts() const { return fonts_; }
    HWND control(std::string_view name) const { return controls_.named(name); }
    /// The control the focus goes to first: the first tab stop in the tab order.
    HWND firstInTabOrder() const;

    /// Once the window exists: makes the fonts and the controls, lays them out, and gives the
    /// window the form's client area, centred on its monitor.
    void build();
    /// Gives every control its font and its place at dpi(), and publishes the text widths.
    void layOut();

    /// True for the rows this window paints itself instead of making a control for.
    virtual bool paints(std::size_t /*index*/) const { return false; }
    /// Places the control of row `index` at `place`, in its parent's client area at dpi().
    virtual void placeControl(std::size_t index, const RECT& place);
    /// Everything is placed at dpi(): what the window sizes or draws itself follows.
    virtual void afterLayOut() {}

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool onCommand(int id, int code, HWND control) override;
    bool onDrawItem(const DRAWITEMSTRUCT& item) override;
    std::optional<SIZE> clientSizeAt(unsigned dpi) const override;
    void onDpiChanged() override;

    FocusKeeper& focusKeeper() { return focus_; }

    /// The accessible object of the window's client area: the system's object of the window,
    /// named and with the role the form's rules give it.
    virtual ComPtr<AccessibleObject> makeAccessible();
    /// What a tool's default action posted for child `child` of that object does.
    virtual void onAccessibleAction(WPARAM /*child*/) {}

private:
    /// Posted to itself on its activation, so that the focus is told once the activation is done.
    static constexpr UINT TellFocus = WM_APP + 1;

    /// Tells assistive technology which control has the focus, when the window is active.
    void tellFocus();
    /// Presses row `target` of the form; false for none (-1).
    bool pressTarget(int target);
    void createControls();
    void stackControls();
    void publishTextWidths();

    const forms::Form& form_;
    LinkOpener openLink_;
    FormControls controls_;
    FormFonts fonts_;
    FocusKeeper focus_;
    PublishedTextWidths published_;
    std::unique_ptr<AccessibleWindow> accessible_;
};

} // namespace brimsel::win
