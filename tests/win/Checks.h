#pragma once

// The groups of checks WindowDriver runs, each on a brimsel.exe of its own.
#include "DriverSupport.h"

namespace driver {

/// Start-up, the controls against the main form's table, an index built through the window,
/// the replace question declined and "&Esci".
void checkMainWindow(Report& report, const Setup& setup);

} // namespace driver
