/*
 * Converts decoded pictures pixel by pixel into QImage, the step that the pixmap and icon
 * functions build on. When forms::pictureOf() yields nothing, the result is a null image, pixmap
 * or icon, so callers get an empty picture rather than an error.
 */
#include "Pictures.h"

namespace brimsel::ui {

QImage imageOf(const forms::PixelPicture& picture)
{
    // The new image's pixels are uninitialized, so the loops must write each one.
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const forms::Colour colour = picture.at(x, y);
            // qRgb() gives alpha 255, so only the pixels the picture calls transparent come out
            // clear.
            image.setPixel(x, y,
                           picture.isTransparent(x, y)
                               ? qRgba(0, 0, 0, 0)
                               : qRgb(forms::redOf(colour), forms::greenOf(colour), forms::blueOf(colour)));
        }
    return image;
}

QImage pictureImage(Picture which)
{
    const std::optional<forms::PixelPicture> decoded = forms::pictureOf(which);
    return decoded ? imageOf(*decoded) : QImage();
}

QPixmap picture(Picture which)
{
    return QPixmap::fromImage(pictureImage(which));
}

QIcon buttonIcon(Picture which)
{
    const std::optional<forms::PixelPicture> whole = forms::pictureOf(which);
    QIcon icon;
    if (!whole)
        return icon;
    icon.addPixmap(QPixmap::fromImage(imageOf(forms::buttonImage(*whole, forms::PictureState::Normal))), QIcon::Normal);
    // A picture of one image shows it when disabled too, as the platform's own greying would not.
    if (whole->width >= 2 * forms::PictureSize)
        icon.addPixmap(QPixmap::fromImage(imageOf(forms::buttonImage(*whole, forms::PictureState::Disabled))),
                       QIcon::Disabled);
    return icon;
}

} // namespace brimsel::ui
