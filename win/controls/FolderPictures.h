#pragma once

// The folder list's pictures, drawn with the system's own drawing calls at any size: a closed
// folder for a subfolder, an open one for each folder on the way down from the root, and the
// open folder with a sheet in it for the folder shown.
#include <windows.h>

namespace brimsel::win {

enum class FolderPicture { Closed, Open, Shown };

/// Draws `picture` in the square of side `size` whose top left corner is `left`, `top`.
void drawFolderPicture(HDC dc, int left, int top, int size, FolderPicture picture);

} // namespace brimsel::win
