#include "ReadingOrder.h"

#include "Accessibility.h"

#include <algorithm>

namespace brimsel::forms {
namespace {

// Whether `row` lies beside `first`, the topmost row of a line, rather than below it.
bool onLineOf(const Rect& first, const Rect& row)
{
    return (row.top - first.top) * 2 < std::max(first.height, 1);
}

} // namespace

std::vector<std::size_t> readingOrder(const Form& form, std::string_view parent)
{
    std::vector<std::size_t> order;
    for (std::size_t index = 0; index < form.controls.size(); ++index)
        if (form.controls[index].parent == parent && roleOf(form.controls[index]) != Role::None)
            order.push_back(index);
    const auto bounds = [&form](std::size_t index) -> const Rect& { return form.controls[index].bounds; };
    std::stable_sort(order.begin(), order.end(),
                     [&bounds](std::size_t one, std::size_t other) { return bounds(one).top < bounds(other).top; });
    // Each line, from its topmost row, left to right.
    for (auto line = order.begin(); line != order.end();) {
        const Rect& first = bounds(*line);
        const auto end =
            std::find_if(line, order.end(), [&](std::size_t index) { return !onLineOf(first, bounds(index)); });
        std::stable_sort(
            line, end, [&bounds](std::size_t one, std::size_t other) { return bounds(one).left < bounds(other).left; });
        line = end;
    }
    return order;
}

} // namespace brimsel::forms
