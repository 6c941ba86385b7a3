/*
 * Reaches the main window's controls from another process, going by the form table for those that
 * have no window to ask. A control's row gives its bounds and the live client area gives the
 * scale, and together they give the place to click or compare. The comparison captures the client
 * area from the screen, draws the same area into a memory picture with the program's own painting
 * classes, and counts the differing pixels inside one control's rectangle. Nothing is cached: the
 * window is measured again on each call.
 */
#include "MainWindowParts.h"

#include "ScreenPixels.h"
#include "forms/FormTables.h"
#include "win/controls/PaintedControls.h"
#include "win/drawing/Dpi.h"
#include "win/drawing/FormFonts.h"

#include <string>

namespace driver {
namespace {

using brimsel::forms::ControlKind;
using brimsel::forms::mainForm;

// The index is the distance of the found row from the start of the table, so controlNamed must
// return a reference into that same array and not to a copy.
std::size_t rowOf(std::string_view name)
{
    return static_cast<std::size_t>(&brimsel::forms::controlNamed(mainForm(), name) - mainForm().controls.data());
}

// The dpi the main window is laid out for, from its client area: the system tells another
// process's windows' dpi as the dpi this process started with, which the high-dpi checks change.
unsigned layoutDpi(HWND main)
{
    RECT client{};
    GetClientRect(main, &client);
    // With a table width of 332, a client area 498 pixels wide gives 498 * 96 / 332 = 144 dpi.
    return static_cast<unsigned>(MulDiv(client.right, 96, mainForm().clientWidth));
}

POINT clientOrigin(HWND main)
{
    POINT origin{0, 0};
    ClientToScreen(main, &origin);
    return origin;
}

// The main window's client area as the window's own painting code draws its painted controls
// on the window's background.
void paintExpected(const MemoryPicture& picture, HWND main, const RECT& client, unsigned dpi)
{
    const brimsel::win::FormFonts fonts(main, mainForm(), dpi);
    brimsel::win::PaintedControls painted(mainForm());
    painted.layOut(dpi);
    FillRect(picture.dc(), &client, GetSysColorBrush(COLOR_BTNFACE));
    // The expected picture must underline access keys exactly when the window does, or captions
    // with an ampersand would count as different.
    const bool showAccessKeys = !(SendMessageW(main, WM_QUERYUISTATE, 0, 0) & UISF_HIDEACCEL);
    painted.paint(picture.dc(), client, fonts, showAccessKeys);
}

} // namespace

bool paintedOnMainWindow(const brimsel::forms::Control& row)
{
    return row.kind == ControlKind::Label || row.kind == ControlKind::SpeedButton;
}

HWND mainControl(HWND main, std::string_view name)
{
    return controlNamed(main, mainForm(), name);
}

RECT placeOnScreen(HWND main, std::string_view name)
{
    const unsigned dpi = layoutDpi(main);
    const brimsel::forms::Rect& bounds = mainForm().controls[rowOf(name)].bounds;
    const POINT origin = clientOrigin(main);
    return RECT{origin.x + scaled(bounds.left, dpi), origin.y + scaled(bounds.top, dpi),
                origin.x + scaled(bounds.right(), dpi), origin.y + scaled(bounds.bottom(), dpi)};
}

void clickSpeedButton(HWND main, std::string_view name)
{
    RECT place = placeOnScreen(main, name);
    // The mouse messages carry client coordinates, so both corners are mapped back from the
    // screen.
    MapWindowPoints(HWND_DESKTOP, main, reinterpret_cast<POINT*>(&place), 2);
    const LPARAM middle = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    // Posted, not sent: a sent click that opens a message box would hold the driver here until the
    // box is answered.
    PostMessageW(main, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    PostMessageW(main, WM_LBUTTONUP, 0, middle);
}

int differencesAtRest(HWND main, std::string_view name)
{
    RECT client{};
    GetClientRect(main, &client);
    const POINT origin = clientOrigin(main);
    const MemoryPicture shown =
        screenPixels(RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom});
    const MemoryPicture expected(client.right, client.bottom);
    // A count of -1 satisfies neither a wait for 0 nor a wait for more than 0, so an unreadable
    // screen never passes as a match or as a pressed button.
    if (!shown.valid() || !expected.valid())
        return -1;
    paintExpected(expected, main, client, layoutDpi(main));
    return differingPixels(shown, expected,
                           brimsel::win::scaledPlace(mainForm().controls[rowOf(name)].bounds, layoutDpi(main)));
}

void checkPaintedControls(Report& report, HWND main)
{
    for (const brimsel::forms::Control& row : mainForm().controls) {
        if (!paintedOnMainWindow(row))
            continue;
        const std::string name(row.name);
        report.check(mainControl(main, row.name) == nullptr,
                     name + " is painted on the main window, with no window of its own");
        // After a timeout this holds the last count read, which the message below reports.
        int wrong = 0;
        // The window may still be painting: the screen is read again until it settles.
        pollUntil([&] { return (wrong = differencesAtRest(main, row.name)) == 0; }, StepLimitMs);
        const RECT place = brimsel::win::scaledPlace(row.bounds, layoutDpi(main));
        report.check(wrong == 0,
                     name + " shows \"" + std::string(row.caption) + "\" at " + describe(place)
                         + " as the table has it (" + std::to_string(wrong) + " pixels differ)");
    }
}

} // namespace driver
