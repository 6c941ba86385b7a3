#include "SelectDirForm.h"

#include "AccessKeys.h"
#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "FormFont.h"
#include "HandedBackFolder.h"
#include "MainForm.h"
#include "Place.h"
#include "PushButton.h"
#include "ScreenCentre.h"
#include "StandardErrorReport.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace brimsel::ui {
TSelectDirForm::TSelectDirForm(platform::FileSystem& fileSystem, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("SelectDirForm"));
    // An empty title would make Qt show the application's name in the title bar instead; a
    // blank leaves the bar empty.
    setWindowTitle(QStringLiteral(" "));
    setFixedSize(306, 271);
    setFont(formFont());
    setSizeGripEnabled(false);

    SDButtonOK = place(new TButton(QString(), QStringLiteral("&OK"), this), "SDButtonOK", 117, 243, 75, 25);
    DriveComboBox = place(new TDriveComboBox(this), "DriveComboBox", 2, 220, 303, 19);
    DirectoryListBox = place(new TDirectoryListBox(fileSystem, this), "DirectoryListBox", 2, 41, 303, 177);
    DirEdit = place(new QLineEdit(this), "DirEdit", 2, 17, 303, 21);
    DirEdit->setReadOnly(true);
    StaticText1 = place(new QLabel(QStringLiteral("Directory di destinazione"), this), "StaticText1", 3, 0, 145, 17);
    StaticText1->setFont(formFont(QFont::Bold));

    // "&OK" is the only tab stop, so it has the focus when the dialog shows; the others take
    // the focus only when clicked.
    SDButtonOK->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* other : {static_cast<QWidget*>(DriveComboBox), static_cast<QWidget*>(DirectoryListBox),
                           static_cast<QWidget*>(DirEdit)})
        other->setFocusPolicy(Qt::ClickFocus);
    SDButtonOK->setFocus();
    new AccessKeys(*this, {SDButtonOK});

    DriveComboBox->setDirList(DirectoryListBox);
    connect(SDButtonOK, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(DirectoryListBox, &TDirectoryListBox::changed, this,
            guarded(this, &TSelectDirForm::DirectoryListBoxChange));
    runHandler([this] { FormCreate(); });
}

TSelectDirForm::~TSelectDirForm()
{
    FormDestroy();
}

void TSelectDirForm::FormCreate()
{
    DirEdit->setText(DirectoryListBox->directory());
}

void TSelectDirForm::DirectoryListBoxChange()
{
    DirEdit->setText(DirectoryListBox->directory());
}

void TSelectDirForm::FormDestroy()
{
    if (MainForm)
        MainForm->DirEdit->setText(handedBackFolder(DirEdit->text()));
}

void TSelectDirForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    centreOnScreen(*this);
}

void TSelectDirForm::keyPressEvent(QKeyEvent* event)
{
    // No button is the cancel button, so Esc does nothing here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TSelectDirForm::closeEvent(QCloseEvent* event)
{
    // Only "&OK" closes the dialog; Alt+F4 or a window manager's close asks in vain.
    event->ignore();
}

} // namespace brimsel::ui
