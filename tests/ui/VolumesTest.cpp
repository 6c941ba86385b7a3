// Which mounts the drive selector offers and how it names them, which volume holds a folder,
// and the folder dialog's path rules.
#include "ui/HandedBackFolder.h"
#include "ui/Volumes.h"

#include <QTest>

using brimsel::ui::Mount;
using brimsel::ui::Volume;
using brimsel::ui::VolumeKind;

Q_DECLARE_METATYPE(VolumeKind)

class VolumesTest : public QObject {
    Q_OBJECT

private slots:
    void offersWhatAUserWouldPick_data();
    void offersWhatAUserWouldPick();
    void captions_data();
    void captions();
    void volumeOfAPathIsTheDeepestRoot();
    void mountedVolumesAlwaysHoldTheRoot();
    void handedBackFolder_data();
    void handedBackFolder();
};

void VolumesTest::offersWhatAUserWouldPick_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<VolumeKind>("kind");
    QTest::addColumn<QString>("detail");

    QTest::newRow("root disk") << "/" << QByteArray("ext4") << QByteArray("/dev/sda2") << "" << true
                               << VolumeKind::Fixed << "";
    QTest::newRow("container root") << "/" << QByteArray("overlay") << QByteArray("overlay") << "" << true
                                    << VolumeKind::Fixed << "";
    QTest::newRow("home partition") << "/home" << QByteArray("btrfs") << QByteArray("/dev/sda3") << "CASA" << true
                                    << VolumeKind::Fixed << "CASA";
    QTest::newRow("USB stick") << "/media/anna/STICK" << QByteArray("vfat") << QByteArray("/dev/sdb1") << "STICK"
                               << true << VolumeKind::Removable << "STICK";
    QTest::newRow("USB stick under /run/media") << "/run/media/anna/STICK" << QByteArray("exfat")
                                                << QByteArray("/dev/sdb1") << "STICK" << true << VolumeKind::Removable
                                                << "STICK";
    QTest::newRow("CD") << "/media/anna/AUDIO_CD" << QByteArray("iso9660") << QByteArray("/dev/sr0") << "AUDIO_CD"
                        << true << VolumeKind::CdRom << "AUDIO_CD";
    QTest::newRow("NFS share") << "/mnt/musica" << QByteArray("nfs4") << QByteArray("nas:/export/musica") << ""
                               << true << VolumeKind::Network << "nas:/export/musica";
    QTest::newRow("Samba share") << "/mnt/nas" << QByteArray("cifs") << QByteArray("//nas/musica") << "" << true
                                 << VolumeKind::Network << "//nas/musica";
    QTest::newRow("RAM disk") << "/tmp" << QByteArray("tmpfs") << QByteArray("tmpfs") << "" << true
                              << VolumeKind::RamDisk << "";
    QTest::newRow("proc") << "/proc" << QByteArray("proc") << QByteArray("proc") << "" << false << VolumeKind::Fixed
                          << "";
    QTest::newRow("sysfs") << "/sys" << QByteArray("sysfs") << QByteArray("sysfs") << "" << false
                           << VolumeKind::Fixed << "";
    QTest::newRow("cgroup") << "/sys/fs/cgroup/cpu" << QByteArray("cgroup") << QByteArray("cgroup") << "" << false
                            << VolumeKind::Fixed << "";
    QTest::newRow("user runtime tmpfs") << "/run/user/1000" << QByteArray("tmpfs") << QByteArray("tmpfs") << ""
                                        << false << VolumeKind::Fixed << "";
    QTest::newRow("shared memory") << "/dev/shm" << QByteArray("tmpfs") << QByteArray("tmpfs") << "" << false
                                   << VolumeKind::Fixed << "";
    QTest::newRow("EFI partition") << "/boot/efi" << QByteArray("vfat") << QByteArray("/dev/sda1") << "" << false
                                   << VolumeKind::Fixed << "";
    QTest::newRow("snap package") << "/snap/core/1" << QByteArray("squashfs") << QByteArray("/dev/loop0") << ""
                                  << false << VolumeKind::Fixed << "";
    QTest::newRow("FUSE control") << "/sys/fs/fuse/connections" << QByteArray("fusectl") << QByteArray("fusectl")
                                  << "" << false << VolumeKind::Fixed << "";
}

void VolumesTest::offersWhatAUserWouldPick()
{
    QFETCH(QString, root);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, device);
    QFETCH(QString, label);
    QFETCH(bool, offered);
    QFETCH(VolumeKind, kind);
    QFETCH(QString, detail);

    const std::optional<Volume> volume = brimsel::ui::volumeFor(Mount{root, type, device, label});
    QCOMPARE(volume.has_value(), offered);
    if (!volume)
        return;
    QCOMPARE(volume->root, root);
    QCOMPARE(volume->kind, kind);
    QCOMPARE(volume->detail, detail);
}

void VolumesTest::captions_data()
{
    QTest::addColumn<VolumeKind>("kind");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("caption");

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
    QCOMPARE(brimsel::ui::volumeIndexOf({volumes[1]}, QStringLiteral("/home")), -1);
}

void VolumesTest::mountedVolumesAlwaysHoldTheRoot()
{
    const std::vector<Volume> volumes = brimsel::ui::mountedVolumes();
    QVERIFY(std::any_of(volumes.begin(), volumes.end(), [](const Volume& v) { return v.root == QLatin1String("/"); }));
    for (const Volume& volume : volumes) {
        QVERIFY2(!volume.root.startsWith(QLatin1String("/proc")) && !volume.root.startsWith(QLatin1String("/sys")),
                 qPrintable(volume.root));
        QVERIFY2(QFileInfo(volume.root).isDir(), qPrintable(volume.root));
    }
}

void VolumesTest::handedBackFolder_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("handedBack");

    QTest::newRow("folder") << "/home/anna/Musica" << "/home/anna/Musica";
    QTest::newRow("one trailing separator removed") << "/home/anna/" << "/home/anna";
    QTest::newRow("only one removed") << "/home//" << "/home/";
    QTest::newRow("root stays") << "/" << "/";
    QTest::newRow("empty stays empty") << "" << "";
}

void VolumesTest::handedBackFolder()
{
    QFETCH(QString, shown);
    QFETCH(QString, handedBack);
    QCOMPARE(brimsel::ui::handedBackFolder(shown), handedBack);
}

QTEST_GUILESS_MAIN(VolumesTest)
#include "VolumesTest.moc"
