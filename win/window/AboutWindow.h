#pragma once

// The About dialog "Informazioni", built from the About form's table: the raised title on its
// panel with the version and the release date, the lines about the program, the credit line
// and the two links. "&Ok", Enter and Esc close it, and so does the close box.
#include "AboutPanel.h"
#include "FormWindow.h"
#include "GdiObject.h"
#include "HyperLabel.h"
#include "WindowDialog.h"
#include "forms/FormControl.h"

#include <memory>
#include <vector>

namespace brimsel::win {

class TAboutForm final : public WindowDialog {
public:
    /// A dialog whose links are opened by `openLink`. Its window and controls are made only
    /// when it is shown: an instance that is never shown costs no window.
    explicit TAboutForm(LinkOpener openLink);

    /// Shows the dialog modally, owned by `owner`, until it is closed; it is gone afterwards.
    /// Returns IDOK for "&Ok", Enter and Esc, IDCANCEL for the close box.
    INT_PTR showModal(HWND owner);

protected:
    void onInitDialog() override;
    bool onCommand(int id, int code, HWND control) override;
    INT_PTR handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void createControls();
    HWND createControl(std::size_t index, HWND parent);
    void placeControl(std::size_t index);
    void drawTitle(const DRAWITEMSTRUCT& item);

    const forms::Form& form_;
    LinkOpener openLink_;
    FormControls controls_;
    unsigned dpi_ = 96;
    FormFonts fonts_;
    Font titleFont_;
    std::unique_ptr<AboutPanel> panel_;
    std::vector<std::unique_ptr<THyperLabel>> links_;
};

} // namespace brimsel::win
