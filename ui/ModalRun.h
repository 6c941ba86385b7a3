#pragma once

class QDialog;

namespace brimsel::ui {

/// Shows `dialog` modally and returns its result. Afterwards the window that was active before
/// is made active again: a window manager would do that, but a desktop without one leaves no
/// window active, and then the main window's access keys would not work.
int runModal(QDialog& dialog);

} // namespace brimsel::ui
