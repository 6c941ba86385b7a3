#pragma once

#include <QString>

namespace brimsel::ui {

/// The process's current directory, in the system's own form (on POSIX an absolute path without
/// a trailing "/", except the root "/" itself).
QString currentDirectory();

/// Makes `path` the process's current directory. Throws IoFailure, with the run-time library's
/// text for the system error, when the system refuses; nothing changes then.
void changeDirectory(const QString& path);

/// The folder that a folder dialog hands back for the folder it shows: the path with one
/// trailing separator removed, so that a drive's root comes back as "c:". The POSIX root "/"
/// stays as it is, since removing its only character would leave no path at all.
QString handedBackFolder(const QString& shown);

} // namespace brimsel::ui
