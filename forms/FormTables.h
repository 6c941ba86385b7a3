#pragma once

// The program's three forms, control by control, as every window builds them.
#include "FormControl.h"

namespace brimsel::forms {

/// The main window "Brimsel v1.1": the title check box and field, the destination folder with
/// the button that opens the folder dialog, and the buttons that build the index, open the
/// About dialog and end the program.
const Form& mainForm();

/// The destination folder dialog: no caption; the folder shown, the folder list, the drive
/// selector and "&OK", which has the focus first.
const Form& selectDirForm();

/// The About dialog "Informazioni": the raised title on its panel with the version and the
/// release date, the lines about the program, the credit line and the two links.
const Form& aboutForm();

/// The application title: the text of the taskbar button and the caption of the standard error
/// report. The window captions say v1.1; this alone says v1.0, as the program always has.
inline constexpr const char* ApplicationTitle = "Brimsel v1.0";

/// What assistive technology and the tooltip call the controls that show no caption: the
/// button that opens the folder dialog, and the folder dialog's list and drive selector.
inline constexpr const char* FolderButtonName = "Scegli la cartella";
inline constexpr const char* FolderListName = "Cartelle";
inline constexpr const char* DriveSelectorName = "Unit\xC3\xA0";

/// The About dialog's credit line, and what its two links show and open.
inline constexpr const char* AboutCreditLine = "Realizzato dal gruppo Brimsel";
inline constexpr const char* AboutMailAddress = "info@example.org";
inline constexpr const char* AboutMailUrl = "mailto:info@example.org";
inline constexpr const char* AboutWebAddress = "www.example.org";
inline constexpr const char* AboutWebUrl = "http://www.example.org";

} // namespace brimsel::forms
