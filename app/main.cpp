#include "Program.h"

#include "forms/FormTables.h"
#include "ui/StandardErrorReport.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    std::string error;
    std::optional<brimsel::platform::AnsiCodec> codec = brimsel::platform::AnsiCodec::open(error);
    if (!codec) {
        // Without the conversion no name could be stored right: say why and end here.
        brimsel::ui::setApplicationTitle(QString::fromLatin1(brimsel::forms::ApplicationTitle));
        brimsel::ui::showStandardErrorReport(QString::fromStdString(error));
        return 1;
    }
    brimsel::app::Program program(std::move(*codec));
    return program.run();
}
