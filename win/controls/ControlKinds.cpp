#include "ControlKinds.h"

#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "Panel.h"
#include "platform/Win32Text.h"

#include <stdexcept>
#include <string>

namespace brimsel::win {
namespace {

using forms::ControlKind;

// The system's window class for a control, and the styles it adds to those of every control.
struct ControlClass {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

// Where a label's text lies across its window. An auto-sized label is as wide as its text, which
// starts at its left edge whichever edge the label keeps: Wine draws right-aligned text a little
// too far right at some sizes, and its window cuts the last letter off.
DWORD alignmentStyle(const forms::Control& row)
{
    if (row.autoSize)
        return SS_LEFT;
    switch (row.alignment) {
    case forms::Alignment::Right: return SS_RIGHT;
    case forms::Alignment::Centre: return SS_CENTER;
    case forms::Alignment::Left: break;
    }
    return SS_LEFT;
}

ControlClass classOf(const forms::Control& row)
{
    switch (row.kind) {
    case ControlKind::Edit:
        return {L"EDIT", static_cast<DWORD>(ES_AUTOHSCROLL | (row.readOnly ? ES_READONLY : 0)), WS_EX_CLIENTEDGE};
    case ControlKind::CheckBox: return {L"BUTTON", BS_AUTOCHECKBOX, 0};
    case ControlKind::PushButton: return {L"BUTTON", BS_PUSHBUTTON, 0};
    case ControlKind::StaticText: return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0};
    // A title copy shows what lies under it: its form draws it (forms::Control::clippedByParent).
    case ControlKind::Label: return {L"STATIC", row.clippedByParent ? SS_OWNERDRAW : alignmentStyle(row), 0};
    // Its form draws the frame, by the edge its row gives.
    case ControlKind::Bevel: return {L"STATIC", SS_OWNERDRAW, 0};
    case ControlKind::DriveSelector: return {L"COMBOBOX", DriveComboBox::Style, 0};
    case ControlKind::FolderList: return {L"LISTBOX", DirectoryListBox::Style, WS_EX_CLIENTEDGE};
    case ControlKind::SpeedButton:
    case ControlKind::Panel:
    case ControlKind::HyperLabel: break;
    }
    throw std::logic_error("No system window is made for the control " + std::string(row.name));
}

HWND makeSystemControl(const forms::Control& row, int id, HWND parent)
{
    const ControlClass kind = classOf(row);
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | kind.style;
    if (row.tabStop)
        style |= WS_TABSTOP;
    if (!row.enabled)
        style |= WS_DISABLED;
    const std::wstring caption = platform::wideName(row.caption);
    const HWND window =
        CreateWindowExW(kind.exStyle, kind.className, caption.c_str(), style, 0, 0, 0, 0, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!window)
        throwLastError(("Cannot create the control " + std::string(row.name)).c_str());
    return window;
}

} // namespace

MadeControl makeControl(const forms::Control& row, int id, HWND parent, const LinkOpener& openLink)
{
    MadeControl made;
    switch (row.kind) {
    case ControlKind::Panel: made.object = std::make_unique<Panel>(parent, id, row.edge); break;
    case ControlKind::HyperLabel:
        made.object = std::make_unique<THyperLabel>(parent, id, std::string(row.caption), std::string(row.url),
                                                    openLink, row.tabStop);
        break;
    default: made.window = makeSystemControl(row, id, parent); return made;
    }
    made.window = made.object->handle();
    return made;
}

} // namespace brimsel::win
