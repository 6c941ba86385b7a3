#pragma once

#include <QString>

namespace brimsel::ui {

/// The folder that a folder dialog hands back for the folder it shows: the path with one
/// trailing separator removed, so that a drive's root comes back as "c:". The POSIX root "/"
/// stays as it is, since removing its only character would leave no path at all.
QString handedBackFolder(const QString& shown);

} // namespace brimsel::ui
