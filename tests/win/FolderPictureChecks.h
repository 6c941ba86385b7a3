#pragma once

// The pictures the folder dialog's list shows beside each folder.
#include "DriverSupport.h"

namespace driver {

/// Checks that each line the list of `dialog` shows has the program's picture of its part, at
/// `dpi`, the dialog's, as the other window's list draws it: an open folder on the way down from
/// the root, the open folder with a sheet in it for the folder shown (the highlighted line), a
/// closed folder for each subfolder; and no picture of another part.
void checkFolderPictures(Report& report, HWND dialog, unsigned dpi);

} // namespace driver
