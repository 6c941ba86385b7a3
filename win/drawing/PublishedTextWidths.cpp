/*
 * Attaches text widths to windows as window properties and remembers each window and property
 * name, so that forgetAll can remove them.
 */
#include "PublishedTextWidths.h"

#include "TextWidth.h"

#include <algorithm>
#include <utility>

namespace brimsel::win {

void PublishedTextWidths::publish(HWND label, int width)
{
    publishAs(label, TextWidthProperty, width);
}

void PublishedTextWidths::publishPainted(HWND form, std::string_view control, int width)
{
    publishAs(form, paintedTextWidthProperty(control), width);
}

void PublishedTextWidths::publishAs(HWND window, std::wstring property, int width)
{
    // The width is stored in the handle value itself, so there is no memory to free on removal.
    SetPropW(window, property.c_str(), reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(width) | TextWidthTag));
    const bool known = std::any_of(published_.begin(), published_.end(), [&](const Published& entry) {
        return entry.window == window && entry.property == property;
    });
    // Publishing again replaces the property's value, so one entry per window and name is enough.
    if (!known)
        published_.push_back({window, std::move(property)});
}

void PublishedTextWidths::forgetAll()
{
    for (const Published& entry : published_)
        if (IsWindow(entry.window))
            RemovePropW(entry.window, entry.property.c_str());
    published_.clear();
}

} // namespace brimsel::win
