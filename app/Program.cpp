#include "Program.h"

#include "forms/FormTables.h"
#include "forms/GivenFolder.h"
#include "ui/AboutForm.h"
#include "ui/MainForm.h"
#include "ui/SelectDirForm.h"
#include "ui/StandardErrorReport.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>

namespace brimsel::app {

QIcon programIcon()
{
    QIcon icon;
    // The sizes a title bar, a taskbar and a window switcher draw. A desktop that shows the
    // program larger takes the picture from the icon theme, through the desktop entry; every
    // size a window carries is decoded and handed to the window system at start-up, and the
    // 256-pixel one alone took about a tenth of the program's start-up time.
    for (const int size : {16, 32, 48}) {
        // Read as the PNG pictures they are: left to guess, Qt loads every image format plugin
        // to ask each whether it knows the picture, which costs start-up time and memory.
        QImageReader reader(QStringLiteral(":/icons/brimsel-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

Program::Program(platform::AnsiCodec codec, const std::vector<std::string>& arguments) : codec_(std::move(codec))
{
    ui::setApplicationTitle(QString::fromLatin1(forms::ApplicationTitle));
    // Ties the windows to the installed desktop entry (on Wayland it is the application's id).
    QGuiApplication::setDesktopFileName(QStringLiteral("brimsel"));
    QApplication::setWindowIcon(programIcon());

    mainForm_ = std::make_unique<ui::TMainForm>(fileSystem_, codec_, openLink_);
    // A folder given on the command line, as a file manager gives it: nothing is built yet.
    if (const std::optional<std::string> folder = forms::startingDestination(fileSystem_, arguments))
        mainForm_->setGivenDestination(*folder);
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
