/*
 * Turns the file layer's volumes into display strings and finds the volume a path belongs to.
 * volumesToShow() keeps the order of its input, so an index from volumeIndexOf() fits both lists.
 */
#include "Volumes.h"

#include <QDir>

namespace brimsel::ui {
namespace {

// `path` is `folder` or lies inside it.
bool liesIn(const QString& path, const QString& folder)
{
#ifdef _WIN32
    constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    QString inner = QDir::fromNativeSeparators(path);
    QString outer = QDir::fromNativeSeparators(folder);
    // The closing slash makes the prefix test respect whole folder names: "/mnt/data2/" does not
    // start with "/mnt/data/", while "/mnt/data" still lies in itself.
    if (!inner.endsWith(QLatin1Char('/')))
        inner += QLatin1Char('/');
    if (!outer.endsWith(QLatin1Char('/')))
        outer += QLatin1Char('/');
    return inner.startsWith(outer, cs);
}

} // namespace

std::vector<Volume> volumesToShow(const std::vector<platform::Volume>& volumes)
{
    std::vector<Volume> shown;
    for (const platform::Volume& volume : volumes)
        shown.push_back(
            Volume{QString::fromStdString(volume.root), QString::fromStdString(volume.detail), volume.kind});
    return shown;
}

QString volumeCaption(const Volume& volume)
{
    if (volume.detail.isEmpty())
        return volume.root;
    switch (volume.kind) {
    case VolumeKind::Network: return volume.root + QLatin1Char(' ') + volume.detail;
    case VolumeKind::Removable: return volume.root;
    case VolumeKind::Fixed:
    case VolumeKind::CdRom:
    case VolumeKind::RamDisk: break;
    }
    // Root "/media/disc" with detail "Backup" gives "/media/disc [Backup]".
    return volume.root + QLatin1String(" [") + volume.detail + QLatin1Char(']');
}

int volumeIndexOf(const std::vector<Volume>& volumes, const QString& path)
{
    int best = -1;
    for (int i = 0; i < static_cast<int>(volumes.size()); ++i) {
        const QString& root = volumes[static_cast<std::size_t>(i)].root;
        // With roots "/" and "/home", the path "/home/a" lies in both and "/home" wins; between
        // equally long roots the first stays, as the comparison is strict.
        if (liesIn(path, root) && (best < 0 || root.size() > volumes[static_cast<std::size_t>(best)].root.size()))
            best = i;
    }
    return best;
}

} // namespace brimsel::ui
