/*
 * Paints a panel's face and edge, and sends its children's drawing, colour and command messages up
 * to the parent window.
 */
#include "Panel.h"

namespace brimsel::win {

void drawPanelFace(HDC dc, const RECT& panel, forms::Edge edge)
{
    RECT face = panel;
    FillRect(dc, &face, GetSysColorBrush(COLOR_BTNFACE));
    if (edge != forms::Edge::None)
        DrawEdge(dc, &face, edge == forms::Edge::Raised ? BDR_RAISEDOUTER : BDR_SUNKENOUTER, BF_RECT);
}

Panel::Panel(HWND parent, int id, forms::Edge edge) : edge_(edge)
{
    WindowClass windowClass;
    windowClass.name = L"TPanel";
    // A class background may be a system colour index plus one, which keeps index 0 distinct from
    // a null brush.
    windowClass.background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_BTNFACE + 1));
    create(windowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, parent);
    SetWindowLongPtrW(handle(), GWLP_ID, id);
}

LRESULT Panel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(handle(), &paint);
        RECT client{};
        GetClientRect(handle(), &client);
        drawPanelFace(dc, client, edge_);
        EndPaint(handle(), &paint);
        return 0;
    }
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    // The parent's answer has to be returned, since for WM_CTLCOLORSTATIC it is the brush the
    // control's background is painted with.
    case WM_COMMAND: return SendMessageW(GetParent(handle()), message, wParam, lParam);
    default: break;
    }
    return Window::handleMessage(message, wParam, lParam);
}

} // namespace brimsel::win
