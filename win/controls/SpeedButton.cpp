#include "SpeedButton.h"

#include "win/drawing/Dpi.h"
#include "win/drawing/GdiObject.h"
#include "win/drawing/Pictures.h"

namespace brimsel::win {

void drawSpeedButton(HDC dc, const RECT& place, const std::wstring& caption, const SpeedButtonLook& look, HFONT font,
                     const forms::PixelPicture* picture, unsigned dpi)
{
    RECT face = place;
    DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (look.pushed ? DFCS_PUSHED : 0u));

    const SelectedObject selected(dc, font);
    UINT format = DT_SINGLELINE | DT_VCENTER;
    if (!look.showAccessKeys)
        format |= DT_HIDEPREFIX;
    RECT textSize{0, 0, 0, 0};
    if (!caption.empty())
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &textSize, format | DT_CALCRECT);

    // The picture and the caption are centred together, 4 pixels apart, as the classic speed
    // button lays them out; the face moves by a pixel as it is pressed in.
    const int pictureSize = picture ? scaled(forms::PictureSize, dpi) : 0;
    const int spacing = picture && !caption.empty() ? scaled(4, dpi) : 0;
    const int width = pictureSize + spacing + (textSize.right - textSize.left);
    const int shift = look.pushed ? 1 : 0;
    int left = place.left + (place.right - place.left - width) / 2 + shift;
    if (picture) {
        const int top = place.top + (place.bottom - place.top - pictureSize) / 2 + shift;
        const forms::PixelPicture image =
            forms::buttonImage(*picture, look.enabled ? forms::PictureState::Normal : forms::PictureState::Disabled);
        // Its lines in the colour of the caption, as the system's scheme gives it.
        drawPicture(dc, left, top, image, pictureSize,
                    look.enabled ? std::optional<COLORREF>(GetSysColor(COLOR_BTNTEXT)) : std::nullopt);
        left += pictureSize + spacing;
    }
    if (caption.empty())
        return;
    RECT text{left, place.top + shift, place.right, place.bottom + shift};
    const int previousMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF previousColour = SetTextColor(dc, GetSysColor(look.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, format | DT_LEFT);
    SetTextColor(dc, previousColour);
    SetBkMode(dc, previousMode);
}

} // namespace brimsel::win
