#pragma once

// The About dialog as the checks reach it from outside: found by its caption, its controls by
// the ids the window gives the rows of its table, and what a person sees of it.
#include "DriverSupport.h"

#include <string_view>

namespace driver {

/// The About dialog of `program`, once it shows; null when it does not come.
HWND findAbout(const Program& program);

/// The About form's control `name` in `about`, on its panel where the table puts it there.
HWND aboutControl(HWND about, std::string_view name);

/// Checks every control of the About form where its table puts it at `dpi`: the fixed ones
/// exactly, the auto-sized labels by the edge they keep and their top.
void checkAboutControls(Report& report, HWND about, unsigned dpi);

/// Checks what the dialog shows at `dpi` beyond its controls' places: the raised panel's edge
/// all round, the title in a serif face, and the information picture as its icon.
void checkAboutLook(Report& report, HWND about, unsigned dpi);

} // namespace driver
