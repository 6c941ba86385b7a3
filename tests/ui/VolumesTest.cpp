// How the drive selector names volumes, which volume holds a folder, and the folder dialog's
// path rules.
#include "ui/HandedBackFolder.h"
#include "ui/Volumes.h"

#include <QTest>

using brimsel::ui::Volume;
using brimsel::ui::VolumeKind;

// Lets a QVariant carry the enum, which addColumn and QFETCH need. It has to stand outside any
// namespace and before the first use of VolumeKind as a column type.
Q_DECLARE_METATYPE(VolumeKind)

class VolumesTest : public QObject {
    Q_OBJECT

private slots:
    void captions_data();
    void captions();
    void volumeOfAPathIsTheDeepestRoot();
    void handedBackFolder_data();
    void handedBackFolder();
};

void VolumesTest::captions_data()
{
    QTest::addColumn<VolumeKind>("kind");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("caption");

    // The detail goes in brackets after the root, and an empty one leaves no brackets behind. A
    // network share's name follows the root without brackets, and a removable volume drops its
    // detail.
    QTest::newRow("fixed with label") << VolumeKind::Fixed << "Dati" << "/vol [Dati]";
    QTest::newRow("fixed without label") << VolumeKind::Fixed << "" << "/vol";
    QTest::newRow("CD keeps the label's case") << VolumeKind::CdRom << "Audio_CD" << "/vol [Audio_CD]";
    QTest::newRow("RAM disk") << VolumeKind::RamDisk << "ram" << "/vol [ram]";
    QTest::newRow("network share name") << VolumeKind::Network << "//nas/musica" << "/vol //nas/musica";
    QTest::newRow("removable shows no label") << VolumeKind::Removable << "STICK" << "/vol";
}

void VolumesTest::captions()
{
    QFETCH(VolumeKind, kind);
    QFETCH(QString, detail);
    QFETCH(QString, caption);
    QCOMPARE(brimsel::ui::volumeCaption(Volume{QStringLiteral("/vol"), detail, kind}), caption);
}

void VolumesTest::volumeOfAPathIsTheDeepestRoot()
{
    // The expected results are positions in this list. "/" comes first although it also contains
    // the other two roots, so a search stopping at the first match would give 0 for "/media/usb"
    // where 1 is expected.
    const std::vector<Volume> volumes{{QStringLiteral("/"), {}, VolumeKind::Fixed},
                                      {QStringLiteral("/media/usb"), {}, VolumeKind::Removable},
                                      {QStringLiteral("/home"), {}, VolumeKind::Fixed}};
    QCOMPARE(brimsel::ui::volumeIndexOf(volumes, QStringLiteral("/")), 0);
    QCOMPARE(brimsel::ui::volumeIndexOf(volumes, QStringLiteral("/etc")), 0);
    QCOMPARE(brimsel::ui::volumeIndexOf(volumes, QStringLiteral("/media/usb")), 1);
    QCOMPARE(brimsel::ui::volumeIndexOf(volumes, QStringLiteral("/media/usb/Musica")), 1);
    // A name that merely begins like a root is not inside it.
    QCOMPARE(brimsel::ui::volumeIndexOf(volumes, QStringLiteral("/media/usbkey")), 0);
    QCOMPARE(brimsel::ui::volumeIndexOf(volumes, QStringLiteral("/home/anna")), 2);
    // Without "/" in the list no root holds "/home", and the result is -1, not a nearest guess.
    QCOMPARE(brimsel::ui::volumeIndexOf({volumes[1]}, QStringLiteral("/home")), -1);
}

void VolumesTest::handedBackFolder_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("handedBack");

    QTest::newRow("folder") << "/home/anna/Musica" << "/home/anna/Musica";
    QTest::newRow("one trailing separator removed") << "/home/anna/" << "/home/anna";
    // Exactly one separator goes: "/home//" keeps its second-last one and becomes "/home/".
    QTest::newRow("only one removed") << "/home//" << "/home/";
    // Here the separator is the whole path; removing it would turn the root into an empty name.
    QTest::newRow("root stays") << "/" << "/";
    QTest::newRow("empty stays empty") << "" << "";
}

void VolumesTest::handedBackFolder()
{
    QFETCH(QString, shown);
    QFETCH(QString, handedBack);
    QCOMPARE(brimsel::ui::handedBackFolder(shown), handedBack);
}

// Runs with a QCoreApplication and no display, so the functions tested here must not create
// widgets or use fonts.
QTEST_GUILESS_MAIN(VolumesTest)
#include "VolumesTest.moc"
