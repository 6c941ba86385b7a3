#pragma once

// The Qt windows held against forms/FormTables, row by row, so that the Qt tests copy no
// place or caption of their own: a changed row is checked where it is changed.
#include "forms/FormTables.h"

#include <QString>

class QWidget;

namespace brimsel::test {

/// Adds one row per control of `form` to the running test's data, named after the control,
/// with the column "control" holding its name.
void addControlRows(const forms::Form& form);

/// Compares the child of `window` named `name` with its row of `form`: where it lies (a label
/// that sizes itself to its text keeps the edge and top it was laid out by), its caption, and
/// whether it is bold. Fails the running test through QCOMPARE and QVERIFY.
void compareWithRow(const QWidget& window, const forms::Form& form, const QString& name);

} // namespace brimsel::test
