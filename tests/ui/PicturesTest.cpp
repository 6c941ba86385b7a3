// The Qt window draws the pictures as forms/ decodes them, pixel for pixel: the rules of the
// transparent corner and the disabled image are forms/' own and tested there.
#include "ui/Pictures.h"

#include <QTest>

using brimsel::ui::Picture;

// Lets a Picture be a column of the data table and be read back with QFETCH.
Q_DECLARE_METATYPE(Picture)

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsDrawnAsFormsDecodesIt();
    void buttonIconsShowTheImagesFormsCuts_data();
    void buttonIconsShowTheImagesFormsCuts();
};

namespace {

QImage expected(const brimsel::forms::PixelPicture& picture)
{
    QImage image(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Red is the lowest byte: 0xFF8000 gives red 0x00, green 0x80 and blue 0xFF.
            const brimsel::forms::Colour c = picture.at(x, y);
            // Comparing ARGB32 images takes in the colour bits under a zero alpha, so a
            // transparent pixel must have them all zero as well.
            image.setPixel(x, y,
                           picture.isTransparent(x, y) ? qRgba(0, 0, 0, 0)
                                                       : qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
    return image;
}

QImage fromIcon(const QIcon& icon, QIcon::Mode mode)
{
    // Images of different formats never compare equal, and a pixmap may give back another one than
    // expected() builds.
    return icon.pixmap(16, 16, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void PicturesTest::everyPictureIsDrawnAsFormsDecodesIt()
{
    // Runs by number from 0 to AboutIcon, so a picture declared after AboutIcon is not tested, and
    // each number in between must have a picture, as the result of pictureOf() is dereferenced.
    for (int which = 0; which <= static_cast<int>(Picture::AboutIcon); ++which) {
        const auto picture = static_cast<Picture>(which);
        const QImage image = brimsel::ui::pictureImage(picture);
        QVERIFY2(!image.isNull(), qPrintable(QString::number(which)));
        QCOMPARE(image, expected(*brimsel::forms::pictureOf(picture)));
    }
}

void PicturesTest::buttonIconsShowTheImagesFormsCuts_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<bool>("ownDisabledImage");

    QTest::newRow("Esci") << Picture::Esci << false;
    QTest::newRow("folder tree") << Picture::FolderTree << true;
    QTest::newRow("book") << Picture::Book << true;
    QTest::newRow("tick") << Picture::Tick << true;
}

void PicturesTest::buttonIconsShowTheImagesFormsCuts()
{
    QFETCH(Picture, picture);
    QFETCH(bool, ownDisabledImage);

    using brimsel::forms::PictureState;
    const QIcon icon = brimsel::ui::buttonIcon(picture);
    const brimsel::forms::PixelPicture whole = *brimsel::forms::pictureOf(picture);
    QCOMPARE(fromIcon(icon, QIcon::Normal), expected(brimsel::forms::buttonImage(whole, PictureState::Normal)));
    // Asks for the sizes because pixmap() would not tell: Qt makes a disabled look from the normal
    // image when the icon has none of its own.
    QCOMPARE(!icon.availableSizes(QIcon::Disabled).isEmpty(), ownDisabledImage);
    if (ownDisabledImage)
        QCOMPARE(fromIcon(icon, QIcon::Disabled), expected(brimsel::forms::buttonImage(whole, PictureState::Disabled)));
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
