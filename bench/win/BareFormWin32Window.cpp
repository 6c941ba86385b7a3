// The barest Win32 program with the main window's structure, the second yardstick for
// brimsel.exe's start-up: the common controls loaded as the manifest asks, an application window
// that is the taskbar button and owns the main window, and in that window the three controls
// that need windows of their own (two fields and a check box), the first field focused on
// activation. Nothing else: no tables, fonts, painting, pictures or files. It ends on Alt+E as
// brimsel.exe does, destroying its windows after the message loop, the main window first.
#include <windows.h>

#include <commctrl.h>

namespace {

struct Fields {
    HWND first = nullptr;
};

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SYSCHAR:
        if (wParam == 'e' || wParam == 'E') {
            PostQuitMessage(0);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            if (const auto* fields = reinterpret_cast<const Fields*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
                SetFocus(fields->first);
        return 0;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND control(const wchar_t* className, DWORD style, DWORD exStyle, int left, int top, int width, int height,
             HWND parent)
{
    return CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | style, left, top, width, height, parent,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES;
    InitCommonControlsEx(&controls);

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareFormWin32Window";
    if (!RegisterClassW(&windowClass))
        return 1;
    const HWND application =
        CreateWindowExW(0, windowClass.lpszClassName, L"Bare application", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr,
                        instance, nullptr);
    const HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, L"Bare form", WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                        CW_USEDEFAULT, CW_USEDEFAULT, 340, 150, application, nullptr, instance, nullptr);
    if (!application || !window)
        return 1;
    Fields fields;
    fields.first = control(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 2, 64, 295, 21, window);
    control(L"EDIT", WS_TABSTOP | WS_DISABLED | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, 2, 24, 327, 21, window);
    control(L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0, 2, 2, 183, 17, window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&fields));

    ShowWindow(application, SW_SHOWNOACTIVATE);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(window);
    DestroyWindow(application);
    return 0;
}
