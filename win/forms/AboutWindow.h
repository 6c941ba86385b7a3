#pragma once

// The About dialog "Informazioni", built from the About form's table: the raised title on its
// panel with the version and the release date, the lines about the program, the credit line
// and the two links, with the information picture as its icon. "&Ok", Enter and Esc close it,
// and so does the close box.
#include "FormWindow.h"
#include "win/controls/HyperLabel.h"
#include "win/drawing/GdiObject.h"
#include "win/drawing/Icon.h"

namespace brimsel::win {

class TAboutForm final : public FormWindow {
public:
    /// A dialog whose links are opened by `openLink`. Its window and controls are made only
    /// when it is shown: an instance that is never shown costs no window.
    explicit TAboutForm(LinkOpener openLink);

    /// Shows the dialog modally, owned by `owner`, until it is closed; it is gone afterwards.
    /// Returns IDOK for "&Ok", Enter and Esc, IDCANCEL for the close box.
    INT_PTR showModal(HWND owner);

protected:
    void onCreate() override;
    bool onCommand(int id, int code, HWND control) override;
    bool onClose() override;
    void onDpiChanged() override;

private:
    void showIcon();
    void drawTitle(const DRAWITEMSTRUCT& item) const;

    Font titleFont_;
    Icon icon_;
    Icon smallIcon_;
};

} // namespace brimsel::win
