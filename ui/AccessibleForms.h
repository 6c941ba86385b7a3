#pragma once

// What the windows tell assistive technology, from the forms' rules (forms/Accessibility.h).
#include "forms/Accessibility.h"

#include <QAccessible>

class QWidget;

namespace brimsel::ui {

/// Lets Qt ask the forms what its interfaces for the forms' windows and controls are to tell
/// assistive technology: the window's role, the buttons' keys, the links, the drive selector's
/// name, and no word of the rows drawn only for their looks. Qt makes a control's interface as
/// soon as the control changes in a way a tool could notice, so a window calls this before it
/// makes any control.
void installFormAccessibility();

/// Gives `window`'s controls, found by their names in `form`, what a screen reader reads: each
/// control's name, the label that names a field (QLabel::setBuddy), and the tooltip of a control
/// that shows no caption. These are plain properties, read when a tool asks.
void exposeForm(QWidget& window, const forms::Form& form);

/// Qt's role for a role of the forms.
QAccessible::Role accessibleRole(forms::Role role);

} // namespace brimsel::ui
