#pragma once

#include "platform/Volumes.h"

#include <QComboBox>
#include <QPointer>

#include <functional>
#include <vector>

namespace brimsel::ui {

class TDirectoryListBox;

/// The drive selector: the mounted volumes, each with an icon for its kind. Choosing one moves
/// the linked folder list to the folder last current on that volume in this process, or to its
/// root; when the list moves to another volume, the selector follows it.
class TDriveComboBox : public QComboBox {
    Q_OBJECT

public:
    /// Where the volumes come from. The default asks the linked list's file layer.
    using VolumeSource = std::function<std::vector<platform::Volume>()>;

    /// Replaces, for every selector in the process, where the volumes come from; returns the
    /// previous source. An empty source restores the default.
    static VolumeSource setVolumeSource(VolumeSource source);

    /// The volumes are read when the selector is first shown.
    explicit TDriveComboBox(QWidget* parent);

    /// Links the folder list that a chosen volume moves; the link goes when the list does.
    void setDirList(TDirectoryListBox* list);

    const std::vector<platform::Volume>& volumes() const { return volumes_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void followList();
    void driveChosen(int index);

    std::vector<platform::Volume> volumes_;
    QPointer<TDirectoryListBox> list_;
    bool filled_ = false;
};

} // namespace brimsel::ui
