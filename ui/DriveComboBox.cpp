#include "DriveComboBox.h"

#include "DirectoryListBox.h"
#include "Pictures.h"
#include "StandardErrorReport.h"
#include "forms/DriveSelector.h"
#include "forms/FolderList.h"
#include "forms/LastFolders.h"
#include "forms/NearestFolder.h"

#include <QSignalBlocker>

namespace brimsel::ui {

TDriveComboBox::TDriveComboBox(FolderDialogState& state, QWidget* parent) : QComboBox(parent), state_(state)
{
    setIconSize(QSize(16, 16));
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int index) { runHandler([this, index] { driveChosen(index); }); });
}

void TDriveComboBox::setDirList(TDirectoryListBox* list)
{
    if (list_)
        disconnect(list_, nullptr, this, nullptr);
    list_ = list;
    if (list_)
        connect(list_, &TDirectoryListBox::changed, this, &TDriveComboBox::followList);
}

void TDriveComboBox::showEvent(QShowEvent* event)
{
    if (!filled_)
        fill();
    QComboBox::showEvent(event);
}

void TDriveComboBox::fill()
{
    const QSignalBlocker quiet(this);
    volumes_ = state_.volumes();
    clear();
    for (const platform::Volume& volume : volumes_)
        addItem(QIcon(picture(forms::drivePicture(volume.kind))), QString::fromStdString(forms::volumeCaption(volume)));
    filled_ = true;
    followList();
}

void TDriveComboBox::followList()
{
    if (!list_ || !filled_)
        return;
    const int index = forms::volumeIndexOf(volumes_, list_->path());
    if (index >= 0)
        state_.lastFolders().remember(volumes_[static_cast<std::size_t>(index)].root, list_->path());
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

void TDriveComboBox::driveChosen(int index)
{
    if (!list_ || index < 0 || index >= static_cast<int>(volumes_.size()))
        return;
    // The list's own volume: the selector is right again and the list stays where it is.
    if (forms::volumeIndexOf(volumes_, list_->path()) == index)
        return;
    // The folder last shown there, or the nearest above it where that one has gone since.
    const std::string& root = volumes_[static_cast<std::size_t>(index)].root;
    const std::string folder =
        forms::nearestFolderOnVolume(state_.fileSystem(), state_.lastFolders().folderFor(root), root);
    // On failure the selector keeps showing the chosen volume and the list keeps its folder.
    if (const std::optional<platform::IoError> refused = list_->openFolder(folder))
        showStandardErrorReport(QString::fromStdString(refused->text));
}

} // namespace brimsel::ui
