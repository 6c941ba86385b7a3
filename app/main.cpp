#include "Program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    brimsel::app::Program program;
    return program.run();
}
