/*
 * Reads and changes the process-wide current directory through the system, and trims folder paths
 * by text alone; a failed read yields an empty string, whereas a failed change throws.
 */
#include "CurrentDirectory.h"

#include "IoFailure.h"

#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include "platform/PosixFileSystem.h"

#include <cerrno>
#include <unistd.h>
#endif

namespace brimsel::ui {

QString currentDirectory()
{
    // With an error_code, current_path reports failure here instead of throwing, for instance when
    // the directory has been deleted.
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    return error ? QString() : QString::fromStdString(path.u8string());
}

void changeDirectory(const QString& path)
{
#ifdef _WIN32
    // wchar_t is 16 bits wide on Windows, so QString's UTF-16 data passes without conversion.
    if (!SetCurrentDirectoryW(reinterpret_cast<const wchar_t*>(path.utf16())))
        throw IoFailure(platform::IoError::fromCode(static_cast<int>(GetLastError())));
#else
    if (chdir(path.toStdString().c_str()) != 0)
        throw IoFailure(platform::ioErrorFromErrno(errno));
#endif
}

QString handedBackFolder(const QString& shown)
{
#ifdef _WIN32
    const bool endsWithSeparator = shown.endsWith(QLatin1Char('\\'));
#else
    const bool endsWithSeparator = shown.endsWith(QLatin1Char('/')) && shown != QLatin1String("/");
#endif
    // Just one separator goes: "/home/" gives "/home", but "/home//" gives "/home/".
    return endsWithSeparator ? shown.chopped(1) : shown;
}

} // namespace brimsel::ui
