#include "SelectDirForm.h"

#include "AccessKeys.h"
#include "AccessibleForms.h"
#include "DirectoryListBox.h"
#include "DriveComboBox.h"
#include "FieldKeys.h"
#include "FolderDialogState.h"
#include "FormFont.h"
#include "Place.h"
#include "PushButton.h"
#include "ScreenCentre.h"
#include "ShownFocus.h"
#include "StandardErrorReport.h"
#include "WindowStates.h"
#include "forms/FolderList.h"
#include "forms/FormTables.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace brimsel::ui {

TSelectDirForm::TSelectDirForm(FolderDialogState& state, FolderHandBack handBack, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      codec_(state.codec()), navigation_(state.fileSystem(), state.lastFolders()), handBack_(std::move(handBack))
{
    installFormAccessibility();
    const forms::Form& form = forms::selectDirForm();
    setObjectName(fromTable(form.name));
    // An empty title would make Qt show the application's name in the title bar instead; a
    // blank leaves the bar empty.
    setWindowTitle(form.caption.empty() ? QStringLiteral(" ") : fromTable(form.caption));
    setFixedSize(form.clientWidth, form.clientHeight);
    refuseWindowStates(*this, DialogRefusedStates);
    setFont(formFont());
    setSizeGripEnabled(false);
    runHandler([this] { FormCreate(); });
}

TSelectDirForm::~TSelectDirForm()
{
    FormDestroy();
}

void TSelectDirForm::setVisible(bool visible)
{
    if (visible && !SDButtonOK)
        createControls();
    QDialog::setVisible(visible);
}

void TSelectDirForm::createControls()
{
    navigation_.load();
    const forms::Form& form = forms::selectDirForm();
    const auto control = [&form](const char* name) -> const forms::Control& { return forms::controlNamed(form, name); };
    SDButtonOK = place(new TButton(QString(), fromTable(control("SDButtonOK").caption), this), control("SDButtonOK"));
    DriveComboBox = place(new TDriveComboBox(this), control("DriveComboBox"));
    DirectoryListBox = place(new TDirectoryListBox(navigation_, codec_, this), control("DirectoryListBox"));
    DirEdit = place(new QLineEdit(dirEditText_, this), control("DirEdit"));
    DirEdit->setReadOnly(control("DirEdit").readOnly);
    StaticText1 = place(new QLabel(fromTable(control("StaticText1").caption), this), control("StaticText1"));

    // "&OK" has the focus when the dialog shows; Tab goes on to the drive selector and the
    // folder list, and DirEdit takes the focus only when clicked.
    applyTabOrder(*this, form);
    SDButtonOK->setFocus();
    // O alone, with the focus on "&OK", which takes no typed characters, presses it too.
    new AccessKeys(*this, form);
    // Enter in DirEdit, once clicked, presses "&OK", as in the main window's fields.
    new FieldKeys(*this, form);
    exposeForm(*this, form);

    DriveComboBox->setDirList(DirectoryListBox);
    connect(SDButtonOK, &QAbstractButton::clicked, this, &QDialog::accept);
    connect(DirectoryListBox, &TDirectoryListBox::changed, this,
            guarded(this, &TSelectDirForm::DirectoryListBoxChange));
}

void TSelectDirForm::setDirEditText(const QString& text)
{
    dirEditText_ = text;
    if (DirEdit)
        DirEdit->setText(text);
}

void TSelectDirForm::FormCreate()
{
    setDirEditText(QString::fromStdString(forms::shownPath(navigation_.directory(), codec_)));
}

void TSelectDirForm::DirectoryListBoxChange()
{
    setDirEditText(DirectoryListBox->directory());
}

void TSelectDirForm::FormDestroy()
{
    // The text shown, with the bytes it stands for: a name that is not UTF-8 shows decoded, and
    // the main window must still find that very folder.
    if (handBack_) {
        const std::string folder = forms::handedBackFolder(navigation_.directory());
        handBack_(forms::ShownPath(forms::shownPath(folder, codec_), folder));
    }
}

void TSelectDirForm::showEvent(QShowEvent* event)
{
    showFocusFromTheStart(*this);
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
    // The dialog hands its folder back however it is closed, so a window manager's close (its
    // close box, Alt+F4) is "&OK".
    event->ignore();
    if (SDButtonOK)
        SDButtonOK->click();
}

} // namespace brimsel::ui
