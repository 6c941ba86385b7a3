#pragma once

// The program's pictures (forms/Pictures.h) as Qt draws them.
#include "forms/Pictures.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace brimsel::ui {

using forms::Picture;

/// `picture` as a Qt image, its transparent pixels clear.
QImage imageOf(const forms::PixelPicture& picture);

/// The whole picture as drawn, with its transparent colour applied.
QImage pictureImage(Picture which);

/// A picture ready to draw (the folder list's and drive selector's icons, the About dialog's).
QPixmap picture(Picture which);

/// A button's icon: its normal image and, where the picture holds one, its disabled image, as
/// forms::buttonImage() cuts them.
QIcon buttonIcon(Picture which);

} // namespace brimsel::ui
