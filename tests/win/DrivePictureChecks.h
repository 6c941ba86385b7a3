#pragma once

// The pictures the folder dialog's drive selector shows beside each drive.
#include "DriverSupport.h"

namespace driver {

/// Shows each kind of drive the selector of `dialog` lists, one after the other, in its closed
/// field, and checks that each kind shows a picture of its own: the shell's icon where it has
/// one, or else the program's picture for that kind.
void checkDrivePictures(Report& report, HWND dialog);

} // namespace driver
