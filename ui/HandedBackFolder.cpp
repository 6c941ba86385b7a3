/*
 * Cuts the last character only if it is the platform's separator: on POSIX "/a//" gives "/a/".
 */
#include "HandedBackFolder.h"

namespace brimsel::ui {

QString handedBackFolder(const QString& shown)
{
#ifdef _WIN32
    const bool endsWithSeparator = shown.endsWith(QLatin1Char('\\'));
#else
    const bool endsWithSeparator = shown.endsWith(QLatin1Char('/')) && shown != QLatin1String("/");
#endif
    return endsWithSeparator ? shown.chopped(1) : shown;
}

} // namespace brimsel::ui
