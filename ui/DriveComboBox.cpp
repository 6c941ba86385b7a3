#include "DriveComboBox.h"

#include "DirectoryListBox.h"
#include "Pictures.h"
#include "StandardErrorReport.h"
#include "controls/FocusMark.h"
#include "forms/DriveSelector.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace brimsel::ui {

TDriveComboBox::TDriveComboBox(QWidget* parent) : QComboBox(parent)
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
    showVolumes();
}

void TDriveComboBox::showVolumes()
{
    const QSignalBlocker quiet(this);
    clear();
    if (!list_)
        return;
    for (const platform::Volume& volume : list_->navigation().volumes())
        addItem(QIcon(picture(forms::drivePicture(volume.kind))), QString::fromStdString(forms::volumeCaption(volume)));
    followList();
}

void TDriveComboBox::followList()
{
    if (!list_)
        return;
    const QSignalBlocker quiet(this);
    setCurrentIndex(list_->navigation().selectedVolume());
    markShownDrive();
}

void TDriveComboBox::paintEvent(QPaintEvent* event)
{
    QComboBox::paintEvent(event);
    if (!controls::showsFocusMark(*this))
        return;
    QStyleOptionComboBox shown;
    initStyleOption(&shown);
    QPainter painter(this);
    const QPalette& colours = palette();
    controls::drawFocusMark(
        painter, style()->subControlRect(QStyle::CC_ComboBox, &shown, QStyle::SC_ComboBoxEditField, this),
        colours.color(QPalette::Button), colours.color(QPalette::ButtonText), colours.color(QPalette::Button));
}

void TDriveComboBox::hidePopup()
{
    QComboBox::hidePopup();
    markShownDrive();
}

void TDriveComboBox::markShownDrive()
{
    // A screen reader finds the drive shown as the selected line of the list, also while the list
    // is closed. No line is current there then: Qt says the current line has the focus, which
    // only the selector itself has.
    QItemSelectionModel* const lines = view()->selectionModel();
    lines->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    if (currentIndex() >= 0)
        lines->select(model()->index(currentIndex(), modelColumn(), rootModelIndex()),
                      QItemSelectionModel::ClearAndSelect);
    else
        lines->clearSelection();
}

void TDriveComboBox::driveChosen(int index)
{
    if (!list_)
        return;
    list_->chooseVolume(index);
    // The volume chosen stays shown when the list could not go there; choosing the list's own
    // volume puts the selector right again.
    followList();
}

} // namespace brimsel::ui
