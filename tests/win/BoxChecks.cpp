/*
 * Compares a message box on the screen with values worked out in this process: its texts are
 * measured again in fonts made for the given dpi, and its places come from layOutMessageDialog.
 * The checks do not depend on one another, and each takes the dpi the box was laid out at, which
 * may differ from the system's. Measuring uses the screen's device context, so each measuring
 * helper puts the previous font back before deleting its own.
 */
#include "BoxChecks.h"

#include "forms/MessageDialogLayout.h"
#include "platform/Win32Text.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace driver {
namespace {

// The ids a message box gives its text and icon.
constexpr int TextId = 0xFFFF;
constexpr int IconId = 20;

unsigned systemDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // Used as a divisor in captionTextWidth, so it must be above zero.
    return dpi > 0 ? static_cast<unsigned>(dpi) : 96;
}

// How wide a title bar at `dpi` draws `caption`.
int captionTextWidth(const std::wstring& caption, unsigned dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW request = metrics.lfCaptionFont;
    // The system gives its caption font for its own dpi, so the height is scaled from there: 12
    // pixels at 96 dpi become 18 at 144. The sign is dropped because lfHeight is negative when it
    // states a character height.
    const int height = MulDiv(std::abs(request.lfHeight), static_cast<int>(dpi), static_cast<int>(systemDpi()));
    // The larger of the two heights counts, negated to ask for a character height again.
    request.lfHeight = -std::max(height, scaled(brimsel::forms::TitleFontPixels, dpi));
    request.lfWidth = 0;
    request.lfWeight = FW_BOLD;
    const HFONT font = CreateFontIndirectW(&request);
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    SIZE size{};
    GetTextExtentPoint32W(screen, caption.c_str(), static_cast<int>(caption.size()), &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return size.cx;
}

// The windows' font, "MS Sans Serif" at 8 points, at `dpi`.
HFONT formsFont(unsigned dpi)
{
    // A point is 1/72 inch, so 8 points are 11 pixels at 96 dpi and 16 at 144. The caller owns the
    // font and must delete it.
    return CreateFontW(-MulDiv(8, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       L"MS Sans Serif");
}

// The height of a line of the windows' font at `dpi`.
int lineHeight(unsigned dpi)
{
    const HFONT font = formsFont(dpi);
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return metrics.tmHeight;
}

// The size `text` takes in the windows' font at `dpi`, broken at its spaces into lines of at most
// `width` pixels; wider than `width` when a word is.
SIZE wrappedSize(const std::wstring& text, int width, unsigned dpi)
{
    const HFONT font = formsFont(dpi);
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    // DT_CALCRECT draws nothing: it takes the right edge as the line limit and writes the extent
    // back. As the rectangle starts at 0, 0, its right and bottom are then the size. DT_NOPREFIX
    // measures an ampersand as a character of its own.
    RECT size{0, 0, width, 0};
    DrawTextW(screen, text.c_str(), static_cast<int>(text.size()), &size,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return SIZE{size.right, size.bottom};
}

bool samePlace(const RECT& place, const brimsel::forms::Rect& expected)
{
    // No tolerance: one pixel's difference on a single edge fails.
    return place.left == expected.left && place.top == expected.top && place.right == expected.right()
        && place.bottom == expected.bottom();
}

std::string describeLaidOut(const brimsel::forms::Rect& rect)
{
    return describe(RECT{rect.left, rect.top, rect.right(), rect.bottom()});
}

} // namespace

void checkCaptionRoom(Report& report, HWND box, unsigned dpi)
{
    const std::wstring caption = windowText(box);
    const int needed = brimsel::forms::captionClientWidth(captionTextWidth(caption, dpi), dpi);
    RECT client{};
    GetClientRect(box, &client);
    // A client rectangle starts at 0, 0, so its right edge is its width.
    report.check(client.right >= needed,
                 "the box \"" + brimsel::platform::narrowName(caption) + "\" is " + std::to_string(client.right)
                     + " pixels wide, room for its caption in a title bar (" + std::to_string(needed) + ")");
}

void checkShownWhole(Report& report, HWND box, unsigned dpi)
{
    RECT frame{};
    GetWindowRect(box, &frame);
    // The size of the primary monitor, whose top left corner is 0, 0; a box on another monitor
    // fails the check below.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const std::string at = " at " + std::to_string(dpi) + " dpi";
    report.check(frame.left >= 0 && frame.top >= 0 && frame.right <= width && frame.bottom <= height,
                 "the box lies at " + describe(frame) + at + ", within the screen of " + std::to_string(width) + "x"
                     + std::to_string(height));
    const HWND text = GetDlgItem(box, TextId);
    if (!report.check(text != nullptr, "the box has its text"))
        return;
    const RECT place = placeIn(box, text);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(text, GWL_STYLE));
    if (className(text) != L"Edit") {
        // Measured at the control's present width: a needed width above it means that one word is
        // too long for a line, a needed height above the control's that lines are cut off below.
        const SIZE needed = wrappedSize(fieldText(text), place.right - place.left, dpi);
        report.check(needed.cx <= place.right - place.left && needed.cy <= place.bottom - place.top,
                     "its text, " + describe(place) + at + ", holds all it says, broken at its spaces ("
                         + std::to_string(needed.cx) + "x" + std::to_string(needed.cy) + ")");
        return;
    }
    // A text the screen cannot hold scrolls: a read-only field that Tab reaches, whose last line
    // scrolls into view.
    report.check((style & (ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_TABSTOP))
                     == (ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_TABSTOP),
                 "its text, " + describe(place) + at + ", scrolls, read-only, and Tab reaches it");
    // Counts the lines as wrapped in the control, not only those ended by a line break.
    const auto lines = static_cast<int>(SendMessageW(text, EM_GETLINECOUNT, 0, 0));
    SendMessageW(text, WM_VSCROLL, SB_BOTTOM, 0);
    const auto first = static_cast<int>(SendMessageW(text, EM_GETFIRSTVISIBLELINE, 0, 0));
    // Whole lines only, as the division drops a line partly shown.
    const int shown = (place.bottom - place.top) / lineHeight(dpi);
    // The first visible line counts from 0: with 40 lines and 10 shown at once it must reach 30.
    // Requiring it above 0 proves that the text did scroll.
    report.check(first > 0 && first + shown >= lines,
                 "its " + std::to_string(lines) + " lines scroll until the last is shown (first shown: "
                     + std::to_string(first) + ", " + std::to_string(shown) + " at once)");
    // Back to the start, so that the box is left showing the beginning of its text.
    SendMessageW(text, WM_VSCROLL, SB_TOP, 0);
}

void checkBoxLayout(Report& report, HWND box, unsigned dpi)
{
    const HWND text = GetDlgItem(box, TextId);
    const HWND icon = GetDlgItem(box, IconId);
    std::vector<HWND> buttons;
    // The order matters, since the buttons are compared by index with the layout's. Ids the box
    // lacks are skipped: one with only Yes and No gives two entries, Yes first.
    for (const int id : {IDOK, IDYES, IDNO})
        if (const HWND button = GetDlgItem(box, id))
            buttons.push_back(button);
    if (!report.check(text && icon && !buttons.empty(), "the box has its text, its icon and its buttons"))
        return;
    const RECT textPlace = placeIn(box, text);
    RECT client{};
    GetClientRect(box, &client);
    // Laid out for the text the box shows; a caption may have widened it, and then the buttons
    // are centred in the width it has: a box narrower than its content gets a wider layout.
    const brimsel::forms::MessageDialogLayout placed =
        brimsel::forms::layOutMessageDialog(textPlace.right - textPlace.left, textPlace.bottom - textPlace.top,
                                            buttons.size(), brimsel::forms::scaledMetrics({}, dpi), client.right);
    const std::string at = " at " + std::to_string(dpi) + " dpi";
    report.check(client.right == placed.clientWidth && client.bottom == placed.clientHeight,
                 "the box's client area is " + describe(client) + at + " (expected "
                     + std::to_string(placed.clientWidth) + "x" + std::to_string(placed.clientHeight) + ")");
    report.check(samePlace(placeIn(box, icon), placed.icon),
                 "its icon lies at " + describe(placeIn(box, icon)) + " (expected " + describeLaidOut(placed.icon)
                     + ")");
    // The layout is worked out from the text's own size, so comparing places cannot show that the
    // text is too small; the font's line height sets a lower bound.
    report.check(textPlace.bottom - textPlace.top >= lineHeight(dpi),
                 "its text is at least one line of the windows' font at " + std::to_string(dpi) + " dpi high ("
                     + std::to_string(textPlace.bottom - textPlace.top) + " pixels)");
    report.check(samePlace(textPlace, placed.text),
                 "its text lies at " + describe(textPlace) + " (expected " + describeLaidOut(placed.text) + ")");
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const RECT place = placeIn(box, buttons[index]);
        report.check(samePlace(place, placed.buttons[index]),
                     "its button \"" + windowTextUtf8(buttons[index]) + "\" lies at " + describe(place) + " (expected "
                         + describeLaidOut(placed.buttons[index]) + ")");
    }
}

} // namespace driver
