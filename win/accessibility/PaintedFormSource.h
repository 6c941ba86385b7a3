#pragma once

// What the accessible object of a window that paints some of its controls reads of that
// window: its form, which rows have windows of their own and the objects those hand out, and
// where the painted rows lie and whether one is held down. The form's window answers for it
// (PaintedFormRows.h), so that the object knows no control of its own.
#include "forms/FormControl.h"

#include <windows.h>

#include <oleacc.h>

#include <cstddef>
#include <optional>

namespace brimsel::win {

class PaintedFormSource {
public:
    virtual ~PaintedFormSource() = default;

    virtual const forms::Form& form() const = 0;
    /// The window of row `index`; null for a row the form paints.
    virtual HWND windowAt(std::size_t index) const = 0;
    /// The accessible object of the window of row `index`; null for a painted row.
    virtual IAccessible* objectAt(std::size_t index) const = 0;
    /// Where painted row `index` lies in the window's client area, as laid out.
    virtual RECT placeOf(std::size_t index) const = 0;
    /// True while the pointer holds the painted button of row `index` down inside it.
    virtual bool isPushed(std::size_t index) const = 0;
    /// The painted row under `point` (client coordinates), the last drawn there; none for none.
    virtual std::optional<std::size_t> paintedRowAt(POINT point) const = 0;
};

} // namespace brimsel::win
