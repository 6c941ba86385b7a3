#include "TextChecks.h"

#include <optional>
#include <string>

namespace driver {
namespace {

using brimsel::forms::ControlKind;

// As the window publishes it on each label (see win/window/TextWidth.h).
constexpr const wchar_t* TextWidthProperty = L"BrimselTextWidth";
constexpr UINT_PTR TextWidthTag = 0x1000000;

std::optional<int> neededWidth(HWND label)
{
    const auto value = reinterpret_cast<UINT_PTR>(GetPropW(label, TextWidthProperty));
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

} // namespace

void checkTextsFit(Report& report, HWND window, const brimsel::forms::Form& form, unsigned dpi)
{
    for (const brimsel::forms::Control& row : form.controls) {
        if (!showsText(row))
            continue;
        const std::string name(row.name);
        const HWND label = childOf(window, form, row);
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
        const std::optional<int> needed = neededWidth(label);
        if (!report.check(needed.has_value(), name + " tells the width its text needs"))
            continue;
        const int laidOut = scaled(row.bounds.right(), dpi) - scaled(row.bounds.left, dpi);
        report.check(*needed <= place.right - place.left && *needed <= laidOut,
                     name + "'s text needs " + std::to_string(*needed) + " pixels, within its window's "
                         + std::to_string(place.right - place.left) + " and the " + std::to_string(laidOut)
                         + " laid out for it");
    }
}

} // namespace driver
