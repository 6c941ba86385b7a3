#pragma once

#include "platform/Volumes.h"
#include "ui/FolderDialogState.h"

#include <QComboBox>
#include <QPointer>

#include <vector>

namespace brimsel::ui {

class TDirectoryListBox;

/// The drive selector: the mounted volumes, each with an icon for its kind. Choosing one moves
/// the linked folder list to the folder last current on that volume in this process, or to its
/// root; when the list moves to another volume, the selector follows it.
class TDriveComboBox : public QComboBox {
    Q_OBJECT

public:
    /// The volumes, read from `state` when the selector is first shown; the folder last shown
    /// on each is kept in `state` for every later dialog.
    TDriveComboBox(FolderDialogState& state, QWidget* parent);

    /// Links the folder list that a chosen volume moves; the link goes when the list does.
    void setDirList(TDirectoryListBox* list);

    const std::vector<platform::Volume>& volumes() const { return volumes_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void followList();
    void driveChosen(int index);

    FolderDialogState& state_;
    std::vector<platform::Volume> volumes_;
    QPointer<TDirectoryListBox> list_;
    bool filled_ = false;
};

} // namespace brimsel::ui
