#pragma once

#include <QComboBox>
#include <QPointer>

namespace brimsel::ui {

class TDirectoryListBox;

/// The drive selector: the volumes of the linked folder list's navigation, each with an icon for
/// its kind. Choosing one moves the list to the folder last shown on that volume in this
/// process, or to its root, and the selector goes on showing the volume chosen when the list
/// cannot go there; when the list moves to another volume, the selector follows it.
class TDriveComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TDriveComboBox(QWidget* parent);

    /// Links the folder list whose volumes it shows and that a chosen volume moves; the link
    /// goes when the list does.
    void setDirList(TDirectoryListBox* list);

    void hidePopup() override;

protected:
    // Marks the keyboard focus around the drive shown (controls::drawFocusMark): styles draw it
    // as a change of the frame's shade.
    void paintEvent(QPaintEvent* event) override;

private:
    void showVolumes();
    void followList();
    void markShownDrive();
    void driveChosen(int index);

    QPointer<TDirectoryListBox> list_;
};

} // namespace brimsel::ui
