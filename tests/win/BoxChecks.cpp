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
    return dpi > 0 ? static_cast<unsigned>(dpi) : 96;
}

// How wide a title bar at `dpi` draws `caption`.
int captionTextWidth(const std::wstring& caption, unsigned dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW request = metrics.lfCaptionFont;
    const int height = MulDiv(std::abs(request.lfHeight), static_cast<int>(dpi), static_cast<int>(systemDpi()));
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

// The height of a line of the windows' font, "MS Sans Serif" at 8 points, at `dpi`.
int lineHeight(unsigned dpi)
{
    const HFONT font = CreateFontW(-MulDiv(8, static_cast<int>(dpi), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                   DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return metrics.tmHeight;
}

bool samePlace(const RECT& place, const brimsel::forms::Rect& expected)
{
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
    report.check(client.right >= needed,
                 "the box \"" + brimsel::platform::narrowName(caption) + "\" is " + std::to_string(client.right)
                     + " pixels wide, room for its caption in a title bar (" + std::to_string(needed) + ")");
}

void checkBoxLayout(Report& report, HWND box, unsigned dpi)
{
    const HWND text = GetDlgItem(box, TextId);
    const HWND icon = GetDlgItem(box, IconId);
    std::vector<HWND> buttons;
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
