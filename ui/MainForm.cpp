#include "MainForm.h"

#include "AboutForm.h"
#include "AccessKeys.h"
#include "AccessibleForms.h"
#include "FieldKeys.h"
#include "FocusMarkedCheckBox.h"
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
#include "WindowStates.h"
#include "forms/FormTables.h"

#include "forms/GivenFolder.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include <limits>
#include <memory>
#include <utility>

namespace brimsel::ui {

namespace {

// Shows a fresh dialog owned by `owner` modally; the dialog is destroyed however showing ends.
template <class Dialog, class... Arguments>
void showFreshDialog(QWidget* owner, Arguments&&... arguments)
{
    const auto dialog = std::make_unique<Dialog>(std::forward<Arguments>(arguments)..., owner);
    runModal(*dialog);
}

} // namespace

TMainForm::TMainForm(platform::FileSystem& fileSystem, const platform::AnsiCodec& codec, controls::LinkOpener openLink)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint),
      fileSystem_(fileSystem), codec_(codec), command_(fileSystem, codec), folderDialogs_(fileSystem, codec),
      openLink_(std::move(openLink))
{
    installFormAccessibility();
    const forms::Form& form = forms::mainForm();
    setObjectName(fromTable(form.name));
    setWindowTitle(fromTable(form.caption));
    // What a taskbar shows for the program is the application title, not the caption.
    setWindowIconText(applicationTitle());
    setFixedSize(form.clientWidth, form.clientHeight);
    refuseWindowStates(*this, MainWindowRefusedStates);
    setFont(formFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    createControls();
    connectHandlers();
}

TMainForm::~TMainForm()
{
    // A folder dialog still owned here hands its folder back as it goes: while the window and
    // its DirEdit are whole, before Qt destroys the children.
    qDeleteAll(findChildren<TSelectDirForm*>(Qt::FindDirectChildrenOnly));
}

void TMainForm::createControls()
{
    const forms::Form& form = forms::mainForm();
    const auto control = [&form](const char* name) -> const forms::Control& { return forms::controlNamed(form, name); };
    const auto caption = [&control](const char* name) { return fromTable(control(name).caption); };

    // In the table's creation order.
    SpeedButtonEsci = place(new TSpeedButton(QString(), caption("SpeedButtonEsci"), buttonIcon(Picture::Esci), this),
                            control("SpeedButtonEsci"));
    Label1 = place(new QLabel(caption("Label1"), this), control("Label1"));
    SpeedButton1 = place(new TSpeedButton(QString(), caption("SpeedButton1"), buttonIcon(Picture::FolderTree), this),
                         control("SpeedButton1"));
    InfoSpeedButton = place(new TSpeedButton(QString(), caption("InfoSpeedButton"), buttonIcon(Picture::Book), this),
                            control("InfoSpeedButton"));
    SpeedButton2 = place(new TSpeedButton(QString(), caption("SpeedButton2"), buttonIcon(Picture::Tick), this),
                         control("SpeedButton2"));

    // The destination has no length limit; Qt's default would be 32767 characters.
    DirEdit = place(new QLineEdit(this), control("DirEdit"));
    DirEdit->setMaxLength(std::numeric_limits<int>::max());

    // The title's limit counts characters as the index stores them, which Qt's own limit cannot.
    TitleEdit = place(new QLineEdit(this), control("TitleEdit"));
    TitleEdit->setValidator(new TitleValidator(codec_, TitleEdit));

    TitleCheckBox = place(new FocusMarkedCheckBox(caption("TitleCheckBox"), this), control("TitleCheckBox"));

    // Folders and files may be dropped anywhere on the window, the fields included, and fill the
    // folder field; the fields take no dropped text of their own.
    setAcceptDrops(true);
    DirEdit->setAcceptDrops(false);
    TitleEdit->setAcceptDrops(false);

    // The disabled title field is skipped by Tab; the focus starts in DirEdit.
    applyTabOrder(*this, form);
    DirEdit->setFocus();

    new AccessKeys(*this, form);
    // Enter in either field runs "&Esegui"; F4 or Alt+Down in DirEdit opens the folder dialog.
    new FieldKeys(*this, form);
    exposeForm(*this, form);
}

void TMainForm::connectHandlers()
{
    connect(SpeedButtonEsci, &QAbstractButton::clicked, this, guarded(this, &TMainForm::SpeedButtonEsciClick));
    connect(SpeedButton1, &QAbstractButton::clicked, this, guarded(this, &TMainForm::SpeedButton1Click));
    connect(InfoSpeedButton, &QAbstractButton::clicked, this, guarded(this, &TMainForm::InfoSpeedButtonClick));
    connect(SpeedButton2, &QAbstractButton::clicked, this, guarded(this, &TMainForm::SpeedButton2Click));
    // The title field is what the box's handler works on, and so the connection's context: Qt
    // tells a screen reader that a control controls what its signal is connected to.
    connect(TitleCheckBox, &QCheckBox::toggled, TitleEdit, guarded(this, &TMainForm::TitleCheckBoxClick));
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
    showFreshDialog<TSelectDirForm>(this, folderDialogs_, folderHandBack());
}

void TMainForm::InfoSpeedButtonClick()
{
    showFreshDialog<TAboutForm>(this, openLink_);
}

BuildRequest TMainForm::buildRequest() const
{
    // The destination exactly as typed: no trimming, no clean-up of the path.
    const std::string destination = destination_.pathFor(fileSystem_, DirEdit->text().toStdString(), codec_);
    return BuildRequest{destination, TitleCheckBox->isChecked(), TitleEdit->text().toStdString()};
}

void TMainForm::setDestination(forms::ShownPath folder)
{
    DirEdit->setText(QString::fromStdString(folder.shown()));
    destination_ = std::move(folder);
}

void TMainForm::setGivenDestination(const std::string& path)
{
    setDestination(forms::ShownPath(forms::shownPath(path, codec_), path));
}

std::optional<std::string> TMainForm::droppedFolder(const QMimeData* data) const
{
    if (!data || !data->hasUrls())
        return std::nullopt;
    std::vector<std::string> paths;
    // The path's own bytes, from the URL's percent-encoding: a name that is not UTF-8 comes
    // through whole, which decoding it to text first would not let it.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.host().isEmpty())
            paths.push_back(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString());
    return forms::droppedDestination(fileSystem_, paths);
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Anything but a local folder or file is refused whole, and the pointer says so.
    if (droppedFolder(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppedFolder(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const std::optional<std::string> folder = droppedFolder(event->mimeData());
    if (!folder) {
        event->ignore();
        return;
    }
    setGivenDestination(*folder);
    event->acceptProposedAction();
}

FolderHandBack TMainForm::folderHandBack()
{
    return [this](forms::ShownPath folder) { setDestination(std::move(folder)); };
}

void TMainForm::SpeedButton2Click()
{
    // The fields are read once, now: the window takes no input while the command runs. The
    // report watches the scan, so that the messages can tell what it left out or altered.
    const BuildRequest request = buildRequest();
    BuildReport report(request.destination);
    FormFrontEnd frontEnd(this, report, command_.table(), codec_);
    const BuildResult result = command_.run(request, frontEnd, &report);
    if (result.outcome == BuildOutcome::IoFailed)
        showStandardErrorReport(QString::fromStdString(result.error.text));
}

void TMainForm::TitleCheckBoxClick()
{
    TitleEdit->setEnabled(TitleCheckBox->isChecked());
}

} // namespace brimsel::ui
