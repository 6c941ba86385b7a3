#pragma once

// A form's rows as the accessible object of its window reads them (PaintedFormSource.h): the
// windowed ones from the form's controls, the painted ones from what paints them.
#include "FormControls.h"
#include "PaintedControls.h"
#include "win/accessibility/PaintedFormSource.h"

namespace brimsel::win {

class PaintedFormRows final : public PaintedFormSource {
public:
    /// Reads `controls` and `painted`, which must outlive it.
    PaintedFormRows(const FormControls& controls, const PaintedControls& painted)
        : controls_(controls), painted_(painted)
    {
    }

    const forms::Form& form() const override { return controls_.form(); }
    HWND windowAt(std::size_t index) const override { return controls_.at(index); }
    IAccessible* objectAt(std::size_t index) const override { return controls_.accessibleAt(index); }
    RECT placeOf(std::size_t index) const override { return painted_.placeOf(index); }
    bool isPushed(std::size_t index) const override { return painted_.isPushed(index); }
    std::optional<std::size_t> paintedRowAt(POINT point) const override { return painted_.rowAt(point); }

private:
    const FormControls& controls_;
    const PaintedControls& painted_;
};

} // namespace brimsel::win
