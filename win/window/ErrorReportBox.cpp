#include "ErrorReportBox.h"

#include "index/ErrorReport.h"
#include "platform/Win32Text.h"

namespace brimsel::win {

void showStandardErrorReport(HWND owner, std::string_view message)
{
    const std::wstring text = platform::wideName(standardErrorReportText(message));
    MessageBoxW(owner, text.c_str(), ErrorReportTitle, MB_OK | MB_ICONSTOP);
}

} // namespace brimsel::win
