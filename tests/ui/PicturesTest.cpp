// The button pictures and icons: drawn with their bottom-left pixel's colour as transparent,
// the button pictures with a disabled image where they have one.
#include "ui/Pictures.h"

#include <QTest>

using brimsel::ui::Picture;

Q_DECLARE_METATYPE(Picture)

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void cornerColourBecomesTransparent();
    void picturesHaveTheirSizeAndATransparentCorner_data();
    void picturesHaveTheirSizeAndATransparentCorner();
    void buttonIconsUseTheirDisabledImage_data();
    void buttonIconsUseTheirDisabledImage();
};

void PicturesTest::cornerColourBecomesTransparent()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.setPixel(0, 1, qRgb(0, 128, 0));
    image.setPixel(2, 0, qRgb(0, 128, 0));
    const QImage result = brimsel::ui::withTransparentCorner(image);
    QCOMPARE(qAlpha(result.pixel(0, 1)), 0);
    QCOMPARE(qAlpha(result.pixel(2, 0)), 0);
    QCOMPARE(result.pixel(1, 0), qRgb(255, 0, 0));
    QCOMPARE(qAlpha(result.pixel(1, 1)), 255);
}

void PicturesTest::picturesHaveTheirSizeAndATransparentCorner_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("size");

    QTest::newRow("Esci") << Picture::Esci << QSize(16, 16);
    QTest::newRow("folder tree") << Picture::FolderTree << QSize(32, 16);
    QTest::newRow("book") << Picture::Book << QSize(32, 16);
    QTest::newRow("tick") << Picture::Tick << QSize(32, 16);
    QTest::newRow("closed folder") << Picture::FolderClosed << QSize(16, 16);
    QTest::newRow("open folder") << Picture::FolderOpen << QSize(16, 16);
    QTest::newRow("shown folder") << Picture::FolderShown << QSize(16, 16);
    QTest::newRow("removable") << Picture::DriveRemovable << QSize(16, 16);
    QTest::newRow("fixed") << Picture::DriveFixed << QSize(16, 16);
    QTest::newRow("network") << Picture::DriveNetwork << QSize(16, 16);
    QTest::newRow("CD-ROM") << Picture::DriveCdRom << QSize(16, 16);
    QTest::newRow("RAM disk") << Picture::DriveRam << QSize(16, 16);
}

void PicturesTest::picturesHaveTheirSizeAndATransparentCorner()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, size);

    const QImage image = brimsel::ui::pictureImage(picture);
    QCOMPARE(image.size(), size);
    QCOMPARE(qAlpha(image.pixel(0, size.height() - 1)), 0);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) == 255;
    QVERIFY2(opaque > 20, "the picture draws something");
    // At most 16 colours, as drawn.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() <= 16);
}

void PicturesTest::buttonIconsUseTheirDisabledImage_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<bool>("ownDisabledImage");

    QTest::newRow("Esci") << Picture::Esci << false;
    QTest::newRow("folder tree") << Picture::FolderTree << true;
    QTest::newRow("book") << Picture::Book << true;
    QTest::newRow("tick") << Picture::Tick << true;
}

void PicturesTest::buttonIconsUseTheirDisabledImage()
{
    QFETCH(Picture, picture);
    QFETCH(bool, ownDisabledImage);

    const QIcon icon = brimsel::ui::buttonIcon(picture);
    const QImage whole = brimsel::ui::pictureImage(picture);
    const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(normal, whole.copy(0, 0, 16, 16));
    const QList<QSize> disabledSizes = icon.availableSizes(QIcon::Disabled);
    QCOMPARE(!disabledSizes.isEmpty(), ownDisabledImage);
    if (ownDisabledImage) {
        const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(disabled, whole.copy(16, 0, 16, 16));
    }
}

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
