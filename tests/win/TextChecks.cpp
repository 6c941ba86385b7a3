#include "TextChecks.h"

#include "ScreenPixels.h"
#include "platform/Win32Text.h"
#include "win/drawing/TextWidth.h"

#include <optional>
#include <string>

namespace driver {
namespace {

using brimsel::forms::ControlKind;

using brimsel::win::TextWidthTag;

// As the window publishes it: on the label's window, or on the form's window for a label
// painted there.
std::optional<int> neededWidth(HWND window, const wchar_t* property)
{
    const auto value = reinterpret_cast<UINT_PTR>(GetPropW(window, property));
    if (!(value & TextWidthTag))
        return std::nullopt;
    return static_cast<int>(value & ~TextWidthTag);
}

bool showsText(const brimsel::forms::Control& row)
{
    // The raised title's copies reach past their panel on purpose.
    return (row.kind == ControlKind::Label || row.kind == ControlKind::StaticText
            || row.kind == ControlKind::HyperLabel)
        && !row.caption.empty() && !row.clippedByParent;
}

HWND childOf(HWND window, const brimsel::forms::Form& form, const brimsel::forms::Control& row)
{
    const HWND parent = row.parent.empty() ? window : controlNamed(window, form, row.parent);
    return parent ? controlNamed(parent, form, row.name) : nullptr;
}

int laidOutWidth(const brimsel::forms::Control& row, unsigned dpi)
{
    return scaled(row.bounds.right(), dpi) - scaled(row.bounds.left, dpi);
}

// A label with no window of its own, painted by its form at its place in the table.
void checkPaintedTextFits(Report& report, HWND window, const brimsel::forms::Control& row, unsigned dpi)
{
    const std::string name(row.name);
    const std::optional<int> needed = neededWidth(window, brimsel::win::paintedTextWidthProperty(row.name).c_str());
    if (!report.check(needed.has_value(), name + ", painted on its form, tells the width its text needs"))
        return;
    report.check(*needed <= laidOutWidth(row, dpi),
                 name + "'s text needs " + std::to_string(*needed) + " pixels, within the "
                     + std::to_string(laidOutWidth(row, dpi)) + " laid out for it");
}

// Where a label's text lies across its window. An auto-sized label is as wide as its whole text,
// which starts at its left edge, whichever edge the label keeps.
UINT alignmentFormat(const brimsel::forms::Control& row)
{
    if (row.autoSize || row.alignment == brimsel::forms::Alignment::Left)
        return DT_LEFT;
    return row.alignment == brimsel::forms::Alignment::Right ? DT_RIGHT : DT_CENTER;
}

// The label `row` as its window draws it in the windows' face at `height` pixels and the face's
// own width: a link in navy and underlined, on one line; a label as a static control draws it.
void drawLabel(const MemoryPicture& picture, const brimsel::forms::Control& row, int height)
{
    RECT all{0, 0, picture.width(), picture.height()};
    FillRect(picture.dc(), &all, GetSysColorBrush(COLOR_BTNFACE));
    const bool link = row.kind == ControlKind::HyperLabel;
    const HFONT font = CreateFontW(-height, 0, 0, 0, row.bold ? FW_BOLD : FW_NORMAL, FALSE, link, FALSE,
                                   DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    const HGDIOBJ previous = SelectObject(picture.dc(), font);
    SetBkMode(picture.dc(), TRANSPARENT);
    UINT format = DT_SINGLELINE | DT_TOP | DT_NOPREFIX | DT_LEFT;
    if (link) {
        SetTextColor(picture.dc(), RGB(0, 0, 128));
    } else {
        SetTextColor(picture.dc(), GetSysColor(COLOR_WINDOWTEXT));
        format = DT_EXPANDTABS | DT_WORDBREAK | alignmentFormat(row);
    }
    const std::wstring caption = brimsel::platform::wideName(row.caption);
    DrawTextW(picture.dc(), caption.c_str(), static_cast<int>(caption.size()), &all, format);
    SelectObject(picture.dc(), previous);
    DeleteObject(font);
    GdiFlush();
}

// The whole pixel size, from the windows' 8 points at `dpi` down to three quarters of it, at
// which the screen shows `label` exactly as the face draws it; 0 for none.
int drawnSize(HWND label, const brimsel::forms::Control& row, unsigned dpi)
{
    RECT place{};
    GetWindowRect(label, &place);
    const MemoryPicture shown = screenPixels(place);
    const MemoryPicture expected(shown.width(), shown.height());
    if (!shown.valid() || !expected.valid())
        return 0;
    const RECT all{0, 0, shown.width(), shown.height()};
    const int full = MulDiv(8, static_cast<int>(dpi), 72);
    for (int height = full; height * 4 >= full * 3; --height) {
        drawLabel(expected, row, height);
        if (differingPixels(shown, expected, all) == 0)
            return height;
    }
    return 0;
}

} // namespace

void checkLettersKeepTheirShape(Report& report, HWND window, const brimsel::forms::Form& form, unsigned dpi)
{
    for (const brimsel::forms::Control& row : form.controls) {
        const HWND label = showsText(row) ? childOf(window, form, row) : nullptr;
        if (!label)
            continue;
        int size = 0;
        pollUntil([&] { return (size = drawnSize(label, row, dpi)) > 0; }, StepLimitMs);
        report.check(size > 0,
                     std::string(row.name) + " shows its letters at a whole pixel size in their own width"
                         + (size > 0 ? " (" + std::to_string(size) + " pixels)" : ", at none"));
    }
}

void checkTextsFit(Report& report, HWND window, const brimsel::forms::Form& form, unsigned dpi)
{
    for (const brimsel::forms::Control& row : form.controls) {
        if (!showsText(row))
            continue;
        const std::string name(row.name);
        const HWND label = childOf(window, form, row);
        if (!label && row.parent.empty()) {
            checkPaintedTextFits(report, window, row, dpi);
            continue;
        }
        if (!report.check(label != nullptr, name + " is a control of " + std::string(form.name)))
            continue;
        const HWND parent = GetParent(label);
        RECT area{};
        GetClientRect(parent, &area);
        const RECT place = placeIn(parent, label);
        report.check(place.left >= 0 && place.right <= area.right,
                     name + " lies at " + describe(place) + ", inside its parent's " + describe(area));
        // A label that measures its text as it paints it publishes that width when it has
        // painted: it paints now, before the width is read.
        RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const std::optional<int> needed = neededWidth(label, brimsel::win::TextWidthProperty);
        if (!report.check(needed.has_value(), name + " tells the width its text needs"))
            continue;
        const int laidOut = laidOutWidth(row, dpi);
        report.check(*needed <= place.right - place.left && *needed <= laidOut,
                     name + "'s text needs " + std::to_string(*needed) + " pixels, within its window's "
                         + std::to_string(place.right - place.left) + " and the " + std::to_string(laidOut)
                         + " laid out for it");
    }
}

} // namespace driver
