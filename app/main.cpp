#include "Program.h"

#include "forms/FormTables.h"
#include "ui/StandardErrorReport.h"

#include <QApplication>

#include <string>
#include <vector>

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
    // Qt has taken its own options out of argv; what is left keeps its bytes as the system gave
    // them, a name that is not UTF-8 included.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    brimsel::app::Program program(std::move(*codec), arguments);
    return program.run();
}
