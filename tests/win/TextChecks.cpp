#include "TextChecks.h"

#include "TextWidth.h"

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

} // namespace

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
