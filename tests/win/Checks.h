#pragma once

// The groups of checks WindowDriver runs, each on a brimsel.exe of its own.
#include "DriverSupport.h"

namespace driver {

/// Start-up, the controls against the main form's table, an index built through the window,
/// the replace question declined and "&Esci".
void checkMainWindow(Report& report, const Setup& setup);

/// The folder dialog: opened by the folder button, its look and controls against its table,
/// moves in its list and drive selector, a refused move, and what it hands back into DirEdit.
void checkFolderDialog(Report& report, const Setup& setup);

/// The About dialog, opened twice by its button and by Alt+A: its caption, its controls against
/// its table, both links at rest, a press on a link dragged away, and "&Ok".
void checkAboutDialog(Report& report, const Setup& setup);

/// The message dialogs: their captions, texts and buttons, the replace question answered
/// "&Yes", "&No" and Esc, the standard error report of a failed write, the speed buttons'
/// pictures, the application's title and Alt+E.
void checkMessages(Report& report, const Setup& setup);

/// The whole road with the keyboard alone: a folder typed and built with Enter, the boxes
/// answered by their keys, the title by Tab and Space, the folder dialog by F4 and Alt+Down, Tab,
/// the arrows and Enter, and the About dialog's links by Tab, Enter and Space.
void checkKeyboardAlone(Report& report, const Setup& setup);

/// The windows read from this process as a screen reader reads them, through the system
/// (AccessibleObjectFromWindow): the main window's painted label and buttons, DirEdit named by
/// its label, a default action taken from outside, and the About dialog's link.
void checkScreenReader(Report& report, const Setup& setup);

/// The main window and the About dialog started at 144 dpi, sizes and places scaled by 1.5, and
/// the About dialog at 120 dpi, where its face needs less room.
void checkHighDpi(Report& report, const Setup& setup);

/// The About dialog, a message box and the main window moved while shown to a monitor of another
/// dpi: each takes the place the system suggests and lays itself out again at the new dpi.
void checkDpiChange(Report& report, const Setup& setup);

/// What the index command's boxes tell beside their described texts: nothing more when there is
/// nothing to report, the change line below the question, what a build left out or altered below
/// the success message, a long report cut to its first lines with the box on the screen at 96
/// and 144 dpi, and each box read whole from another process.
void checkReports(Report& report, const Setup& setup);

/// The folder given on the command line (a folder, a file, a missing path, several, a name
/// outside every code page, none) and dropped on the main window (a folder, a file, several,
/// what is no local path).
void checkGivenFolder(Report& report, const Setup& setup);

/// The folder dialog when the working folder vanished under the program, before the dialog first
/// opened and between two openings.
void checkVanishedFolder(Report& report, const Setup& setup);

/// The main window and the About dialog under a high-contrast colour scheme set in the prefix:
/// the folder button's picture keeps its lines, and About's links read on the black face.
void checkHighContrast(Report& report, const Setup& setup);

} // namespace driver
