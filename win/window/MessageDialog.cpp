/*
 * Builds a message box from plain controls and runs it modally. showMessageDialog makes a
 * MessageDialog for one call; once its window exists, onInitDialog measures the text, has
 * forms::layOutMessageDialog place everything and creates the controls there. onCommand ends the
 * dialog with a button's id, which run hands back to the caller. font_ has to be made first, since
 * both measuring and creating controls use it.
 */
#include "MessageDialog.h"

#include "Dpi.h"
#include "WindowDialog.h"
#include "WindowFont.h"
#include "forms/MessageDialogLayout.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace brimsel::win {
namespace {

// The ids a system message box gives its text and icon.
constexpr int TextId = 0xFFFF;
constexpr int IconId = 20;
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// A longer text breaks into lines of at most this width, in pixels at 96 dpi.
constexpr int MaxTextWidth = 420;

/// Owns an icon loaded at a chosen size.
class OwnedIcon {
public:
    explicit OwnedIcon(HICON icon) : icon_(icon) {}
    ~OwnedIcon()
    {
        // Null when the icon could not be loaded; the dialog then shows without one.
        if (icon_)
            DestroyIcon(icon_);
    }
    // A copy would destroy the same icon a second time.
    OwnedIcon(const OwnedIcon&) = delete;
    OwnedIcon& operator=(const OwnedIcon&) = delete;
    HICON get() const { return icon_; }

private:
    HICON icon_;
};

const wchar_t* systemIconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop: return IDI_HAND;
    case MessageIcon::Exclamation: return IDI_EXCLAMATION;
    case MessageIcon::Information: break;
    }
    // Information shares this return with a value outside the enum, so some icon is named in each
    // case.
    return IDI_ASTERISK;
}

struct ButtonRow {
    int id;
    const wchar_t* caption;
};

// The order counts: onInitDialog makes the first row the default button and puts row n at
// layout.buttons[n].
std::vector<ButtonRow> buttonsOf(MessageDialogButtons buttons)
{
    if (buttons == MessageDialogButtons::YesNo)
        return {{IDYES, L"&Yes"}, {IDNO, L"&No"}};
    return {{IDOK, L"OK"}};
}

class MessageDialog final : public WindowDialog {
public:
    MessageDialog(std::wstring caption, std::wstring text, MessageIcon icon, MessageDialogButtons buttons)
        : caption_(std::move(caption)), text_(std::move(text)), icon_(icon), buttons_(buttons)
    {
    }

    int run(HWND owner) { return static_cast<int>(runModal(owner, caption_.c_str(), Style)); }

protected:
    void onInitDialog() override
    {
        const unsigned dpi = dpiForWindow(handle());
        font_ = makeFormFont(dpi);
        const forms::MessageDialogMetrics metrics = forms::scaledMetrics({}, dpi);
        // At 144 dpi the limit of 420 becomes 630 pixels, in step with the scaled font and
        // metrics.
        const RECT textSize = measureText(scaled(MaxTextWidth, dpi));
        const std::vector<ButtonRow> rows = buttonsOf(buttons_);
        const forms::MessageDialogLayout layout =
            forms::layOutMessageDialog(textSize.right, textSize.bottom, rows.size(), metrics);

        // Loaded without LR_SHARED, the icon is the program's to destroy. The static control only
        // borrows it, so a member holds it beyond this method.
        systemIcon_ = std::make_unique<OwnedIcon>(static_cast<HICON>(
            LoadImageW(nullptr, systemIconOf(icon_), IMAGE_ICON, metrics.iconSize, metrics.iconSize, 0)));
        const HWND icon = child(L"STATIC", L"", SS_ICON | SS_REALSIZEIMAGE, IconId, layout.icon);
        SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(systemIcon_->get()), 0);
        child(L"STATIC", text_.c_str(), SS_LEFT | SS_NOPREFIX, TextId, layout.text);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // The first button is the default one, and starts with the focus.
            const DWORD kind = index == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            const HWND button =
                child(L"BUTTON", rows[index].caption, kind | WS_TABSTOP, rows[index].id, layout.buttons[index]);
            if (index == 0) {
                // BS_DEFPUSHBUTTON only gives the button its look; this message makes Enter answer
                // with its id.
                SendMessageW(handle(), DM_SETDEFID, static_cast<WPARAM>(rows[index].id), 0);
                SetFocus(button);
            }
        }
        sizeAndCentre(layout.clientWidth, layout.clientHeight);
    }

    bool onCommand(int id, int code, HWND /*control*/) override
    {
        // BN_CLICKED is 0, the code that also comes with the IDCANCEL the dialog keys send for
        // Esc, so Esc passes this test.
        if (code != BN_CLICKED)
            return false;
        switch (id) {
        case IDOK:
        case IDYES:
        case IDNO: end(id); return true;
        case IDCANCEL:
            // Esc and the close box: "&No" of a question, "OK" of a message.
            end(buttons_ == MessageDialogButtons::YesNo ? IDNO : IDOK);
            return true;
        default: return false;
        }
    }

private:
    RECT measureText(int maxWidth) const
    {
        // DT_CALCRECT draws nothing and rewrites this rectangle: narrower for a short text, taller
        // for each further line, and wider than maxWidth when a single word does not fit.
        RECT size{0, 0, maxWidth, 0};
        const HDC dc = GetDC(handle());
        // A fresh device context holds the system font, whose widths would not match what the
        // controls draw.
        const HGDIOBJ previous = SelectObject(dc, font_.get());
        // DT_NOPREFIX matches the SS_NOPREFIX of the text control: an ampersand is measured as the
        // character it is drawn as.
        DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &size,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        SelectObject(dc, previous);
        ReleaseDC(handle(), dc);
        return size;
    }

    HWND child(const wchar_t* className, const wchar_t* text, DWORD style, int id, const forms::Rect& place)
    {
        // For a child window the menu parameter carries the control's id, the one onCommand
        // receives.
        const HWND window = CreateWindowExW(
            0, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top, place.width, place.height,
            handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
        if (!window)
            throw std::runtime_error("Cannot create the message dialog's controls");
        // The control keeps the handle without owning the font, so font_ must outlive its use
        // there.
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        return window;
    }

    std::wstring caption_;
    std::wstring text_;
    MessageIcon icon_;
    MessageDialogButtons buttons_;
    Font font_;
    std::unique_ptr<OwnedIcon> systemIcon_;
};

} // namespace

int showMessageDialog(HWND owner, const std::wstring& caption, const std::wstring& text, MessageIcon icon,
                      MessageDialogButtons buttons)
{
    MessageDialog dialog(caption, text, icon, buttons);
    return dialog.run(owner);
}

} // namespace brimsel::win
