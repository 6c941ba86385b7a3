/*
 * Compares an open About dialog with the form table it is laid out from and with pictures of how
 * it should look. Controls are found by ids derived from their position in that table, then
 * checked for place and text. The look is judged from pixels read off the screen, so the dialog
 * must be visible and uncovered; those readings are repeated until they match or StepLimitMs runs
 * out, as painting may lag behind. Findings go to the Report, and sizes from the table are scaled
 * to the caller's dpi before use.
 */
#include "AboutParts.h"

#include "ScreenPixels.h"
#include "XWindowIcon.h"
#include "forms/FormTables.h"
#include "forms/Pictures.h"
#include "platform/Win32Text.h"

#include <cstdint>
#include <string>
#include <vector>

namespace driver {
namespace {

using brimsel::forms::aboutForm;
using brimsel::forms::controlNamed;

// Scales the four edges, not a width and a height: each edge is rounded once from its own value,
// while a separately rounded width could put the right edge a pixel off.
RECT scaledRect(const brimsel::forms::Rect& bounds, unsigned dpi)
{
    return RECT{scaled(bounds.left, dpi), scaled(bounds.top, dpi), scaled(bounds.right(), dpi),
                scaled(bounds.bottom(), dpi)};
}

// The raised edge of a panel, all round: its right column as dark as its bottom right corner
// from top to bottom, and that not the face's colour.
void checkPanelEdge(Report& report, HWND about)
{
    RECT place{};
    GetWindowRect(aboutControl(about, "Panel1"), &place);
    const std::uint32_t face = pixelOf(GetSysColor(COLOR_BTNFACE));
    // -1 means that no valid screen picture was ever read, which fails the check just as a
    // positive count does.
    int missing = -1;
    pollUntil(
        [&] {
            const MemoryPicture shown = screenPixels(place);
            if (!shown.valid())
                return false;
            const int right = shown.width() - 1;
            const std::uint32_t edge = shown.at(right, shown.height() - 1);
            missing = 0;
            // Leaves out the top corner and the bottom one, which is the reference: a panel 50
            // pixels high has rows 1 to 48 compared.
            for (int y = 1; y < shown.height() - 1; ++y)
                missing += shown.at(right, y) != edge || edge == face;
            return missing == 0;
        },
        StepLimitMs);
    report.check(missing == 0,
                 "Panel1's raised edge runs down its whole right side (" + std::to_string(missing)
                     + " pixels lack it)");
}

// The face the raised title is meant in: "Times New Roman" where the system has it, else the
// serif face of the fonts installed here.
std::wstring serifTitleFace()
{
    // Windows answers a request for an absent face with a substitute, so a font being created
    // proves nothing. GetTextFaceW names the face really selected.
    const HFONT font =
        CreateFontW(-21, 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Times New Roman");
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(screen, LF_FACESIZE, face);
    // A font must be out of the device context before it is deleted.
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return lstrcmpiW(face, L"Times New Roman") == 0 ? L"Times New Roman" : L"Liberation Serif";
}

// The panel as it should look at `dpi` above its two small labels: its face, and the title's
// white copy with the navy one drawn over it, in the serif face, bold italic, 21 pixels at 96 dpi.
void drawTitle(const MemoryPicture& picture, unsigned dpi)
{
    const RECT all{0, 0, picture.width(), picture.height()};
    FillRect(picture.dc(), &all, GetSysColorBrush(COLOR_BTNFACE));
    const std::wstring face = serifTitleFace();
    const HFONT font =
        CreateFontW(-scaled(21, dpi), 0, 0, 0, FW_BOLD, TRUE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
    const HGDIOBJ previous = SelectObject(picture.dc(), font);
    // Otherwise the second copy's text background would wipe out parts of the first.
    SetBkMode(picture.dc(), TRANSPARENT);
    // The order matters: Label2 lands on top wherever the two copies overlap.
    for (const char* copy : {"Label1", "Label2"}) {
        const brimsel::forms::Control& row = controlNamed(aboutForm(), copy);
        const brimsel::forms::Colour colour = row.textColour.value_or(brimsel::forms::clBlack);
        SetTextColor(
            picture.dc(),
            RGB(brimsel::forms::redOf(colour), brimsel::forms::greenOf(colour), brimsel::forms::blueOf(colour)));
        RECT place = scaledRect(row.bounds, dpi);
        const std::wstring caption = brimsel::platform::wideName(row.caption);
        DrawTextW(picture.dc(), caption.c_str(), static_cast<int>(caption.size()), &place,
                  DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(picture.dc(), previous);
    DeleteObject(font);
    // GDI may hold drawing calls back in a batch; the flush completes them before the pixels are
    // read from memory.
    GdiFlush();
}

void checkTitleFace(Report& report, HWND about, unsigned dpi)
{
    RECT place{};
    GetWindowRect(aboutControl(about, "Panel1"), &place);
    const MemoryPicture expected(place.right - place.left, place.bottom - place.top);
    if (!report.check(expected.valid(), "the title can be drawn to compare"))
        return;
    drawTitle(expected, dpi);
    // Inside the panel's edge, above the version and the release date.
    const RECT title{1, 1, expected.width() - 1, scaled(controlNamed(aboutForm(), "Label3").bounds.top, dpi)};
    int wrong = -1;
    pollUntil(
        [&] {
            const MemoryPicture shown = screenPixels(place);
            wrong = shown.valid() ? differingPixels(shown, expected, title) : -1;
            return wrong == 0;
        },
        StepLimitMs);
    report.check(wrong == 0,
                 "the raised title shows in " + brimsel::platform::narrowName(serifTitleFace()) + ", bold italic ("
                     + std::to_string(wrong) + " pixels differ)");
}

// The About dialog's icon as the X server holds it for its title bar, against the information
// picture drawn at the icon's size: its colours where the picture has one, and transparent where
// it has none.
void checkOwnIcon(Report& report)
{
    const XIcon icon = xWindowIcon(L"Informazioni");
    const std::optional<brimsel::forms::PixelPicture> picture =
        brimsel::forms::pictureOf(brimsel::forms::Picture::AboutIcon);
    // Returning here also keeps the loop below from using an absent picture.
    if (!report.check(icon.size >= 16 && picture,
                      "the About dialog's title bar has an icon, " + std::to_string(icon.size) + " pixels square"))
        return;
    int unlike = 0;
    for (int y = 0; y < icon.size; ++y)
        for (int x = 0; x < icon.size; ++x) {
            // Each icon pixel is traced back to one in the picture, so the two may differ in size.
            const int sourceX = brimsel::forms::sourceIndex(x, picture->width, icon.size);
            const int sourceY = brimsel::forms::sourceIndex(y, picture->height, icon.size);
            const std::uint32_t shown = icon.pixels[static_cast<std::size_t>(y * icon.size + x)];
            // The top byte is the alpha. Where the picture is transparent only alpha 0 counts,
            // whatever the colour bits hold; elsewhere alpha must be 0xFF and the colour exact.
            if (picture->isTransparent(sourceX, sourceY))
                unlike += (shown >> 24) != 0;
            else
                unlike += shown != (0xFF000000u | pixelOf(picture->at(sourceX, sourceY)));
        }
    report.check(unlike == 0,
                 "the dialog's own, the information picture (" + std::to_string(unlike) + " pixels differ)");
}

} // namespace

HWND findAbout(const Program& program)
{
    return findWindowOf(program, L"Informazioni", L"#32770");
}

HWND aboutControl(HWND about, std::string_view name)
{
    const brimsel::forms::Form& form = aboutForm();
    const brimsel::forms::Control& row = controlNamed(form, name);
    // GetDlgItem searches direct children only, so a control that sits in a panel has to be asked
    // for from that panel.
    HWND parent = about;
    if (!row.parent.empty())
        parent = driver::controlNamed(about, form, row.parent);
    // The id is FirstControlId plus the row's index: the third row has FirstControlId + 2. The
    // subtraction works only while "row" refers into form.controls itself, not to a copy.
    return GetDlgItem(parent, FirstControlId + static_cast<int>(&row - form.controls.data()));
}

void checkAboutControls(Report& report, HWND about, unsigned dpi)
{
    for (const brimsel::forms::Control& row : aboutForm().controls) {
        const std::string name(row.name);
        const HWND control = aboutControl(about, row.name);
        if (!report.check(control != nullptr, name + " is a control of the About dialog"))
            continue;
        const RECT place = placeIn(GetParent(control), control);
        const RECT expected = scaledRect(row.bounds, dpi);
        bool placed = false;
        // An auto-sized control's width follows its text and font, so only its top and its
        // anchored side are compared. Right-aligned and laid out from 100 to 150, it may lie from
        // 108 to 150, but it must not be empty.
        if (!row.autoSize)
            placed = EqualRect(&place, &expected) != FALSE;
        else if (row.alignment == brimsel::forms::Alignment::Right)
            placed = place.right == expected.right && place.top == expected.top && place.left < place.right;
        else
            placed = place.left == expected.left && place.top == expected.top && place.left < place.right;
        report.check(placed, name + " lies at " + describe(place) + " (laid out for " + describe(expected) + ")");
        if (row.kind != brimsel::forms::ControlKind::Panel && row.kind != brimsel::forms::ControlKind::Bevel)
            report.check(windowTextUtf8(control) == row.caption, name + " shows \"" + windowTextUtf8(control) + "\"");
    }
}

void checkAboutLook(Report& report, HWND about, unsigned dpi)
{
    checkPanelEdge(report, about);
    checkTitleFace(report, about, dpi);
    // Takes no window handle: the icon is looked up by the dialog's title, so the dialog must
    // still be open.
    checkOwnIcon(report);
}

} // namespace driver
