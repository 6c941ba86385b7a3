#include "MainForm.h"

#include "AboutForm.h"
#include "AccessKeys.h"
#include "FormFont.h"
#include "FormFrontEnd.h"
#include "ModalRun.h"
#include "Pictures.h"
#include "Place.h"
#include "ScreenCentre.h"
#include "SelectDirForm.h"
#include "SpeedButton.h"
#include "StandardErrorReport.h"
#include "TitleValidator.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <limits>
#include <memory>

namespace brimsel::ui {

TMainForm* MainForm = nullptr;

namespace {

// Shows a fresh dialog owned by `owner` modally; the dialog is destroyed however showing ends.
template <class Dialog, class... Arguments>
void showFreshDialog(QWidget* owner, Arguments&... arguments)
{
    const auto dialog = std::make_unique<Dialog>(arguments..., owner);
    runModal(*dialog);
}

} // namespace

TMainForm::TMainForm(platform::FileSystem& fileSystem, const platform::AnsiCodec& codec)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint),
      fileSystem_(fileSystem), codec_(codec), command_(fileSystem, codec)
{
    if (!MainForm)
        MainForm = this;
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Brimsel v1.1"));
    setFixedSize(332, 118);
    setFont(formFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    createControls();
    connectHandlers();
}

TMainForm::~TMainForm()
{
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::createControls()
{
    const QFont bold = formFont(QFont::Bold);

    SpeedButtonEsci = place(new TSpeedButton(QString(), QStringLiteral("&Esci"), buttonIcon(Picture::Esci), this),
                            "SpeedButtonEsci", 256, 90, 73, 25);

    Label1 = place(new QLabel(QStringLiteral("Directory di destinazione"), this), "Label1", 3, 48, 141, 13);
    Label1->setFont(bold);

    SpeedButton1 = place(new TSpeedButton(QString(), QString(), buttonIcon(Picture::FolderTree), this), "SpeedButton1",
                         304, 64, 23, 22);
    InfoSpeedButton = place(new TSpeedButton(QString(), QStringLiteral("&About..."), buttonIcon(Picture::Book), this),
                            "InfoSpeedButton", 130, 90, 73, 25);
    SpeedButton2 = place(new TSpeedButton(QString(), QStringLiteral("&Esegui"), buttonIcon(Picture::Tick), this),
                         "SpeedButton2", 3, 90, 73, 25);

    DirEdit = place(new QLineEdit(this), "DirEdit", 2, 64, 295, 21);
    DirEdit->setMaxLength(std::numeric_limits<int>::max());

    TitleEdit = place(new QLineEdit(this), "TitleEdit", 2, 24, 327, 21);
    TitleEdit->setValidator(new TitleValidator(codec_, TitleEdit));
    TitleEdit->setEnabled(false);

    TitleCheckBox =
        place(new QCheckBox(QStringLiteral("Titolo della compilation MP3"), this), "TitleCheckBox", 2, 2, 183, 17);
    TitleCheckBox->setFont(bold);

    // Tab order: DirEdit, TitleEdit (skipped while disabled), TitleCheckBox; the focus starts in
    // DirEdit.
    setTabOrder(DirEdit, TitleEdit);
    setTabOrder(TitleEdit, TitleCheckBox);
    DirEdit->setFocus();

    // The windowless buttons in creation order; the window has no other control with a key.
    accessKeys_ = new AccessKeys(*this, {SpeedButtonEsci, SpeedButton1, InfoSpeedButton, SpeedButton2});
    accessKeys_->offerPlainKeysOn(*TitleCheckBox);
}

void TMainForm::connectHandlers()
{
    connect(SpeedButtonEsci, &QAbstractButton::clicked, this, guarded(this, &TMainForm::SpeedButtonEsciClick));
    connect(SpeedButton1, &QAbstractButton::clicked, this, guarded(this, &TMainForm::SpeedButton1Click));
    connect(InfoSpeedButton, &QAbstractButton::clicked, this, guarded(this, &TMainForm::InfoSpeedButtonClick));
    connect(SpeedButton2, &QAbstractButton::clicked, this, guarded(this, &TMainForm::SpeedButton2Click));
    connect(TitleCheckBox, &QCheckBox::toggled, this, guarded(this, &TMainForm::TitleCheckBoxClick));
}

void TMainForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only now are the window's frame margins known, where the desktop has any.
    if (!centred_) {
        centreOnScreen(*this);
        centred_ = true;
        // A desktop without a window manager activates nothing; without this, the window's
        // access keys would not work there.
        activateWindow();
    }
}

void TMainForm::SpeedButtonEsciClick()
{
    close();
}

void TMainForm::SpeedButton1Click()
{
    showFreshDialog<TSelectDirForm>(this, fileSystem_);
}

void TMainForm::InfoSpeedButtonClick()
{
    showFreshDialog<TAboutForm>(this);
}

BuildRequest TMainForm::buildRequest() const
{
    // The destination exactly as typed: no trimming, no clean-up of the path.
    return BuildRequest{DirEdit->text().toStdString(), TitleCheckBox->isChecked(), TitleEdit->text().toStdString()};
}

void TMainForm::SpeedButton2Click()
{
    // The fields are read once, now: the window takes no input while the command runs.
    FormFrontEnd frontEnd(this);
    const BuildResult result = command_.run(buildRequest(), frontEnd);
    if (result.outcome == BuildOutcome::IoFailed)
        showStandardErrorReport(QString::fromStdString(result.error.text));
}

void TMainForm::TitleCheckBoxClick()
{
    TitleEdit->setEnabled(TitleCheckBox->isChecked());
}

} // namespace brimsel::ui
