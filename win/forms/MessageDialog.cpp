#include "MessageDialog.h"

#include "forms/MessageDialogLayout.h"
#include "platform/Win32Text.h"
#include "win/accessibility/AccessibleWindow.h"
#include "win/accessibility/ControlAccessible.h"
#include "win/core/Window.h"
#include "win/drawing/Dpi.h"
#include "win/drawing/GdiObject.h"
#include "win/drawing/Icon.h"
#include "win/drawing/WindowFont.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace brimsel::win {
namespace {

// The ids a system message box gives its text and icon.
constexpr int TextId = 0xFFFF;
constexpr int IconId = 20;
constexpr DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
// A longer text breaks into lines of at most this width, in pixels at 96 dpi; one too tall for
// the screen breaks at widths larger by this step.
constexpr int MaxTextWidth = 420;
constexpr int WiderStep = 60;

const wchar_t* systemIconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Stop: return IDI_HAND;
    case MessageIcon::Exclamation: return IDI_EXCLAMATION;
    case MessageIcon::Information: break;
    }
    return IDI_ASTERISK;
}

struct ButtonRow {
    int id;
    const wchar_t* caption;
};

std::vector<ButtonRow> buttonsOf(MessageDialogButtons buttons)
{
    if (buttons == MessageDialogButtons::YesNo)
        return {{IDYES, L"&Yes"}, {IDNO, L"&No"}};
    return {{IDOK, L"OK"}};
}

// The size `text` takes in `font` on `window`'s display, broken into lines of at most
// `maxWidth` pixels.
SIZE measureText(HWND window, HFONT font, const std::wstring& text, int maxWidth)
{
    RECT size{0, 0, maxWidth, 0};
    const HDC dc = GetDC(window);
    {
        const SelectedObject selected(dc, font);
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &size,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    }
    ReleaseDC(window, dc);
    return SIZE{size.right, size.bottom};
}

// `text` with the line ends a multi-line edit shows.
std::wstring editText(const std::wstring& text)
{
    std::wstring lines;
    for (const wchar_t c : text)
        lines += c == L'\n' ? std::wstring(L"\r\n") : std::wstring(1, c);
    return lines;
}

class MessageDialog final : public Window {
public:
    MessageDialog(std::wstring caption, std::wstring text, MessageIcon icon, MessageDialogButtons buttons)
        : caption_(std::move(caption)), text_(std::move(text)), icon_(icon), rows_(buttonsOf(buttons)),
          buttons_(buttons)
    {
    }

    int run(HWND owner) { return static_cast<int>(runModalDialog(owner, caption_.c_str(), Style)); }

protected:
    void onCreate() override
    {
        font_ = makeFormFont(formFontPixels(dpi()));
        iconControl_ = child(L"STATIC", L"", SS_ICON | SS_REALSIZEIMAGE, IconId);
        // A text taller than the screen can hold, even widened, scrolls, and takes the focus by
        // Tab so that the keyboard scrolls it too; its line ends are an edit's.
        if (layoutAt(dpi(), font_.get()).scrolls)
            textControl_ = child(L"EDIT", editText(text_).c_str(),
                                 ES_MULTILINE | ES_READONLY | ES_NOHIDESEL | WS_VSCROLL | WS_TABSTOP, TextId);
        else
            textControl_ = child(L"STATIC", text_.c_str(), SS_LEFT | SS_NOPREFIX, TextId);
        for (std::size_t index = 0; index < rows_.size(); ++index) {
            // The first button is the default one, and starts with the focus.
            const DWORD kind = index == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            buttonControls_.push_back(child(L"BUTTON", rows_[index].caption, kind | WS_TABSTOP, rows_[index].id));
        }
        SendMessageW(handle(), DM_SETDEFID, static_cast<WPARAM>(rows_.front().id), 0);
        makeAccessible();
        const forms::MessageDialogLayout layout = layOut();
        centreOnMonitor(layout.clientWidth, layout.clientHeight);
        SetFocus(buttonControls_.front());
    }

    bool onCommand(int id, int code, HWND /*control*/) override
    {
        if (code != BN_CLICKED)
            return false;
        switch (id) {
        case IDOK:
        case IDYES:
        case IDNO: endModalDialog(id); return true;
        case IDCANCEL:
            // Esc and the close box: "&No" of a question, "OK" of a message.
            endModalDialog(buttons_ == MessageDialogButtons::YesNo ? IDNO : IDOK);
            return true;
        default: return false;
        }
    }

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Screen readers read a box out as it comes up.
        if (message == WM_SHOWWINDOW && wParam)
            NotifyWinEvent(EVENT_SYSTEM_ALERT, handle(), OBJID_CLIENT, CHILDID_SELF);
        return Window::handleMessage(message, wParam, lParam);
    }

    std::optional<SIZE> clientSizeAt(unsigned dpi) const override
    {
        const Font font = makeFormFont(formFontPixels(dpi));
        const forms::MessageDialogLayout layout = layoutAt(dpi, font.get()).layout;
        return SIZE{layout.clientWidth, layout.clientHeight};
    }

    void onDpiChanged() override
    {
        // The controls are switched to the new font before the old one they still use goes.
        Font previous = std::exchange(font_, makeFormFont(formFontPixels(dpi())));
        layOut();
    }

private:
    struct Fit {
        forms::MessageDialogLayout layout;
        bool scrolls = false; ///< the text is cut to the screen's height and scrolls
    };

    // The layout at `dpi` for the text in `font`: as wide as the text and the buttons need, and
    // as the title bar needs to show the caption whole. Its lines break at MaxTextWidth; a text
    // too tall for the screen breaks wider, no wider than the screen, and failing that scrolls
    // in the height the screen leaves it.
    Fit layoutAt(unsigned dpi, HFONT font) const
    {
        const Font captionFont = makeCaptionFont(dpi);
        const int captionWidth =
            forms::captionClientWidth(measureText(handle(), captionFont.get(), caption_, 0x7FFF).cx, dpi);
        const auto layoutFor = [&](SIZE text) {
            return forms::layOutMessageDialog(text.cx, text.cy, rows_.size(), forms::scaledMetrics({}, dpi),
                                              captionWidth);
        };
        const SIZE room = clientRoom(dpi);
        SIZE text = measureText(handle(), font, text_, scaled(MaxTextWidth, dpi));
        Fit fit{layoutFor(text)};
        const int besideText = fit.layout.clientWidth - fit.layout.text.width;
        for (int width = scaled(MaxTextWidth + WiderStep, dpi);
             fit.layout.clientHeight > room.cy && width + besideText <= room.cx; width += scaled(WiderStep, dpi)) {
            text = measureText(handle(), font, text_, width);
            fit.layout = layoutFor(text);
        }
        if (fit.layout.clientHeight > room.cy) {
            // The edit breaks its lines beside its scroll bar, within the screen's width.
            fit.scrolls = true;
            text.cx = std::min<LONG>(text.cx + GetSystemMetrics(SM_CXVSCROLL), room.cx - besideText);
            text.cy = std::max<LONG>(text.cy - (fit.layout.clientHeight - room.cy), fit.layout.icon.height);
            fit.layout = layoutFor(text);
        }
        return fit;
    }

    // The largest client area a box at `dpi` may have on its monitor's work area, its frame
    // included.
    SIZE clientRoom(unsigned dpi) const
    {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT frame = windowRectForClient(0, 0, Style, 0, dpi);
        return SIZE{monitor.rcWork.right - monitor.rcWork.left - (frame.right - frame.left),
                    monitor.rcWork.bottom - monitor.rcWork.top - (frame.bottom - frame.top)};
    }

    // Places the controls at dpi(), in the font and with the icon of that dpi.
    forms::MessageDialogLayout layOut()
    {
        const forms::MessageDialogLayout layout = layoutAt(dpi(), font_.get()).layout;
        Icon icon(static_cast<HICON>(
            LoadImageW(nullptr, systemIconOf(icon_), IMAGE_ICON, layout.icon.width, layout.icon.height, 0)));
        SendMessageW(iconControl_, STM_SETICON, reinterpret_cast<WPARAM>(icon.get()), 0);
        // The icon shown before goes only now that the control shows the new one.
        systemIcon_ = std::move(icon);
        place(iconControl_, layout.icon);
        place(textControl_, layout.text);
        for (std::size_t index = 0; index < buttonControls_.size(); ++index)
            place(buttonControls_[index], layout.buttons[index]);
        return layout;
    }

    void place(HWND control, const forms::Rect& where)
    {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        SetWindowPos(control, nullptr, where.left, where.top, where.width, where.height, SWP_NOZORDER | SWP_NOACTIVATE);
        InvalidateRect(control, nullptr, TRUE);
    }

    // The box is an alert named by its caption, which tells its text; its buttons say their keys.
    void makeAccessible()
    {
        AccessibleFacts alert;
        alert.name = caption_;
        alert.role = ROLE_SYSTEM_ALERT;
        alert.description = text_;
        // Its children as a tool lists them: the text, then the buttons; the icon only decorates.
        std::vector<HWND> children{textControl_};
        children.insert(children.end(), buttonControls_.begin(), buttonControls_.end());
        answerFor(handle(), alert, std::move(children));
        AccessibleFacts text;
        text.name = text_;
        text.role = ROLE_SYSTEM_STATICTEXT;
        answerFor(textControl_, text);
        AccessibleFacts icon;
        icon.role = ROLE_SYSTEM_GRAPHIC;
        icon.hidden = true;
        answerFor(iconControl_, icon);
        for (std::size_t index = 0; index < rows_.size(); ++index)
            answerFor(buttonControls_[index], factsOfButton(platform::narrowName(rows_[index].caption), index == 0));
    }

    void answerFor(HWND window, const AccessibleFacts& facts, std::vector<HWND> children = {})
    {
        accessible_.push_back(std::make_unique<AccessibleWindow>(
            window,
            [window, facts, children] { return win::makeAccessible<ControlAccessible>(window, facts, children); },
            [window](WPARAM) { SendMessageW(window, BM_CLICK, 0, 0); }));
    }

    HWND child(const wchar_t* className, const wchar_t* text, DWORD style, int id)
    {
        const HWND window =
            CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, handle(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
        if (!window)
            throwLastError("Cannot create the message dialog's controls");
        return window;
    }

    std::wstring caption_;
    std::wstring text_;
    MessageIcon icon_;
    std::vector<ButtonRow> rows_;
    MessageDialogButtons buttons_;
    Font font_;
    Icon systemIcon_;
    HWND iconControl_ = nullptr;
    HWND textControl_ = nullptr;
    std::vector<HWND> buttonControls_;
    std::vector<std::unique_ptr<AccessibleWindow>> accessible_;
};

} // namespace

int showMessageDialog(HWND owner, const std::wstring& caption, const std::wstring& text, MessageIcon icon,
                      MessageDialogButtons buttons)
{
    MessageDialog dialog(caption, text, icon, buttons);
    return dialog.run(owner);
}

} // namespace brimsel::win
