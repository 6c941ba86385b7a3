#include "ErrorReportBox.h"

#include "MessageDialog.h"

#include "index/ErrorReport.h"
#include "platform/Win32Text.h"

#include <exception>

namespace brimsel::win {

void showStandardErrorReport(HWND owner, std::string_view message)
{
    const std::wstring text = platform::wideName(standardErrorReportText(message));
    try {
        showMessageDialog(owner, ErrorReportTitle, text, MessageIcon::Stop, MessageDialogButtons::Ok);
    } catch (const std::exception&) {
        // The report is the last resort: where the program's own dialog cannot be made, the
        // system's box says the same.
        MessageBoxW(owner, text.c_str(), ErrorReportTitle, MB_OK | MB_ICONSTOP);
    }
}

} // namespace brimsel::win
