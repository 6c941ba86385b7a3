#include "Program.h"

#include "forms/FormTables.h"
#include "ui/AboutForm.h"
#include "ui/MainForm.h"
#include "ui/SelectDirForm.h"
#include "ui/StandardErrorReport.h"

#include <QApplication>

namespace brimsel::app {

QIcon programIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(QStringLiteral(":/icons/brimsel-%1.png").arg(size), QSize(size, size));
    return icon;
}

Program::Program(platform::AnsiCodec codec) : codec_(std::move(codec))
{
    ui::setApplicationTitle(QString::fromLatin1(forms::ApplicationTitle));
    // Ties the windows to the installed desktop entry (on Wayland it is the application's id).
    QGuiApplication::setDesktopFileName(QStringLiteral("brimsel"));
    QApplication::setWindowIcon(programIcon());

    mainForm_ = std::make_unique<ui::TMainForm>(fileSystem_, codec_, openLink_);
    aboutForm_ = std::make_unique<ui::TAboutForm>(openLink_);
    selectDirForm_ = std::make_unique<ui::TSelectDirForm>(mainForm_->folderDialogs(), mainForm_->folderHandBack());
}

Program::~Program()
{
    // The last created first.
    selectDirForm_.reset();
    aboutForm_.reset();
    mainForm_.reset();
}

int Program::run()
{
    mainForm_->show();
    return QApplication::exec();
}

} // namespace brimsel::app
