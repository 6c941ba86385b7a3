#pragma once

#include "platform/Volumes.h"

#include <QString>

#include <vector>

namespace brimsel::ui {

using platform::VolumeKind;

/// A volume that the drive selector offers.
struct Volume {
    QString root;   ///< the folder it is mounted on (a drive's root on Windows)
    QString detail; ///< its label, or for a network volume the share's name; may be empty
    VolumeKind kind = VolumeKind::Fixed;
};

/// The file layer's volumes, as the selector shows them.
std::vector<Volume> volumesToShow(const std::vector<platform::Volume>& volumes);

/// The selector's text for a volume: its root, then its label in brackets (fixed disks, CDs and
/// RAM disks) or its share's name (network volumes), when it has one.
QString volumeCaption(const Volume& volume);

/// The index of the volume that holds `path`: the one with the longest root that `path` lies in;
/// -1 when none does.
int volumeIndexOf(const std::vector<Volume>& volumes, const QString& path);

} // namespace brimsel::ui
