#include "ErrorReportBox.h"

#include "MessageDialog.h"

#include "forms/FormTables.h"
#include "index/ErrorReport.h"
#include "platform/Win32Text.h"

#include <exception>

namespace brimsel::win {

std::wstring applicationTitle()
{
    return platform::wideName(forms::ApplicationTitle);
}

void showStandardErrorReport(HWND owner, std::string_view message)
{
    const std::wstring text = platform::wideName(standardErrorReportText(message));
    const std::wstring title = applicationTitle();
    try {
        showMessageDialog(owner, title, text, MessageIcon::Stop, MessageDialogButtons::Ok);
    } catch (const std::exception&) {
        // The report is the last resort: where the program's own dialog cannot be made, the
        // system's box says the same.
        MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONSTOP);
    }
}

} // namespace brimsel::win
