#include "WindowDialog.h"

#include "ErrorReportBox.h"
#include "FormWindow.h"

#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace brimsel::win {
namespace {

// A dialog template with no controls and no font: the dialog places and dresses its controls
// itself. The template is a DLGTEMPLATE followed by the menu, the class and the caption as
// 16-bit words; it must start on a DWORD boundary, which a vector of DWORDs gives.
std::vector<DWORD> dialogTemplate(const wchar_t* caption, DWORD style)
{
    std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
    DLGTEMPLATE header{};
    header.style = style;
    std::memcpy(words.data(), &header, sizeof header);
    words.push_back(0); // no menu
    words.push_back(0); // the system's dialog class
    for (const wchar_t* character = caption; *character; ++character)
        words.push_back(static_cast<WORD>(*character));
    words.push_back(0);
    std::vector<DWORD> aligned((words.size() * sizeof(WORD) + sizeof(DWORD) - 1) / sizeof(DWORD), 0);
    std::memcpy(aligned.data(), words.data(), words.size() * sizeof(WORD));
    return aligned;
}

[[noreturn]] void throwLastError(const char* what)
{
    throw std::runtime_error(std::string(what) + " (error " + std::to_string(GetLastError()) + ")");
}

} // namespace

WindowDialog::~WindowDialog()
{
    if (handle_) {
        SetWindowLongPtrW(handle_, DWLP_USER, 0);
        DestroyWindow(handle_);
    }
}

INT_PTR WindowDialog::runModal(HWND owner, const wchar_t* caption, DWORD style)
{
    const std::vector<DWORD> shape = dialogTemplate(caption, style);
    const INT_PTR result =
        DialogBoxIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(shape.data()), owner,
                                &WindowDialog::procedure, reinterpret_cast<LPARAM>(this));
    if (initError_)
        std::rethrow_exception(std::exchange(initError_, nullptr));
    if (result == -1)
        throwLastError("Cannot create the dialog");
    return result;
}

void WindowDialog::end(INT_PTR result)
{
    if (handle_)
        EndDialog(handle_, result);
}

INT_PTR WindowDialog::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        return onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
    return FALSE;
}

void WindowDialog::sizeAndCentre(int width, int height)
{
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_EXSTYLE)));
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    centreFrameOnMonitor(handle_, frameWidth, frameHeight);
    // The frame's own size may differ from what was asked at this dpi: correct by the client.
    RECT client{};
    GetClientRect(handle_, &client);
    if (client.right != width || client.bottom != height)
        SetWindowPos(handle_, nullptr, 0, 0, frameWidth + width - client.right, frameHeight + height - client.bottom,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
}

INT_PTR CALLBACK WindowDialog::procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<WindowDialog*>(lParam);
        self->handle_ = dialog;
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        try {
            self->onInitDialog();
        } catch (...) {
            // Shown by the caller, once out of the system's frames.
            self->initError_ = std::current_exception();
            EndDialog(dialog, -1);
        }
        // The dialog gives itself the focus it wants.
        return FALSE;
    }
    auto* self = reinterpret_cast<WindowDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!self)
        return FALSE;
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(dialog, DWLP_USER, 0);
        self->handle_ = nullptr;
        return FALSE;
    }
    // No exception may cross the system's frames: one that escapes a handler ends that
    // handler only, shown in the standard error report.
    try {
        return self->handleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        showStandardErrorReport(dialog, error.what());
    } catch (...) {
        showStandardErrorReport(dialog, "Unknown error");
    }
    return TRUE;
}

} // namespace brimsel::win
