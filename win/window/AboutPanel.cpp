/*
 * Creates a child window with the button-face background, paints its raised edge, and passes its
 * controls' drawing, colour and command messages to the parent window, leaving the rest to Window.
 */
#include "AboutPanel.h"

namespace brimsel::win {

AboutPanel::AboutPanel(HWND parent, int id)
{
    WindowClass windowClass;
    windowClass.name = L"TPanel";
    windowClass.background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    create(windowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, parent);
    SetWindowLongPtrW(handle(), GWLP_ID, id);
}

LRESULT AboutPanel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(handle(), &paint);
        RECT client{};
        GetClientRect(handle(), &client);
        DrawEdge(dc, &client, BDR_RAISEDOUTER, BF_RECT);
        EndPaint(handle(), &paint);
        return 0;
    }
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    // Sent rather than posted, because the control needs the parent's answer, such as the brush
    // returned for WM_CTLCOLORSTATIC.
    case WM_COMMAND: return SendMessageW(GetParent(handle()), message, wParam, lParam);
    default: break;
    }
    return Window::handleMessage(message, wParam, lParam);
}

} // namespace brimsel::win
